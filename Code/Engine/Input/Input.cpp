/*
 * Turns the reports queued by the host into the state of fingers and mouse for one frame.
 * BeginFrame drops what has ended, marks the rest as stationary, then applies reports in order
 * until Apply refuses one; that one and those behind it wait for the next frame.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <utility>

namespace Engine {

const Touch* Input::Find(int pointer) const {
    const std::vector<Touch>& down = pointer == kMouse ? mouse_ : touches_;
    const auto found = std::ranges::find(down, pointer, &Touch::id);
    return found == down.end() ? nullptr : &*found;
}

void Input::BeginFrame() {
    for (std::vector<Touch>* down : {&touches_, &mouse_}) {
        std::erase_if(*down, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        for (Touch& touch : *down) touch.phase = TouchPhase::Stationary;
    }
    while (!queue_.empty() && Apply(queue_.front())) queue_.pop_front();
    if (!touches_.empty()) mousePosition_ = touches_.front().position;
    wheel_ = std::exchange(queuedWheel_, 0.0f);
}

bool Input::Apply(const Touch& report) {
    std::vector<Touch>& down = report.id == kMouse ? mouse_ : touches_;
    const auto known = std::ranges::find(down, report.id, &Touch::id);
    if (known == down.end()) {
        if (report.phase == TouchPhase::Began) down.push_back(report);
    } else if (known->phase == TouchPhase::Began || known->phase == TouchPhase::Ended) {
        // A Began or Ended must stay readable for its frame. A press and release queued together
        // thus show as Began in one frame and Ended in the next.
        return false;
    } else if (report.phase != TouchPhase::Moved || report.position != known->position) {
        *known = report;
    }
    if (report.id == kMouse) mousePosition_ = report.position;
    return true;
}

void Input::Reset() {
    queue_.clear();
    touches_.clear();
    mouse_.clear();
    wheel_ = queuedWheel_ = 0;
}

}  // namespace Engine
