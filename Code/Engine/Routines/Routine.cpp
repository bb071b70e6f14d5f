#include "Engine/Routines/Routine.h"

#include <algorithm>

#include "Engine/Runtime.h"

namespace Engine {
namespace {

// Sixty frames of a sixtieth of a second are one second, whatever the rounding.
constexpr double kTimeSlack = 1e-4;

}  // namespace

RoutineId Routines::Start(Owner owner, Routine routine) {
    const RoutineId id{++lastId_};
    if (!owner) return id;
    entries_.push_back({id, std::move(owner), std::move(routine)});
    Resume(entries_.size() - 1);
    return id;
}

void Routines::Stop(RoutineId id) {
    const auto found = std::ranges::find(entries_, id, &Entry::id);
    if (found != entries_.end()) found->owner = {};
}

bool Routines::IsRunning(RoutineId id) const {
    const auto found = std::ranges::find(entries_, id, &Entry::id);
    return found != entries_.end() && found->owner;
}

void Routines::Step() {
    const double now = Time() + kTimeSlack;
    const Runtime& runtime = Runtime::Current();
    const long frame = runtime.Frame();
    // One that fails the run ends the step: the others would come back to what the failure left undone.
    for (size_t i = 0; i < entries_.size() && runtime.Failure().empty(); ++i) {
        const Entry& entry = entries_[i];
        if (entry.wakeTime <= now && entry.lastFrame != frame && entry.owner) Resume(i);
    }
    std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
}

// By index, because the routine may start others and so move the entries.
void Routines::Resume(size_t index) {
    const auto frame = entries_[index].routine.frame_;
    try {
        frame.resume();
    } catch (...) {
        // A routine that throws, as one that stops the run does, is over: its frame cannot be resumed again.
        entries_[index].owner = {};
        throw;
    }
    Entry& entry = entries_[index];
    if (frame.done()) entry.owner = {};
    entry.wakeTime = Time() + frame.promise().wait;
    entry.lastFrame = Runtime::Current().Frame();
}

void Routines::Clear() {
    // Apart first, for what a routine's frame holds may end more as it goes.
    std::vector<Entry> ended = std::move(entries_);
    entries_.clear();
    ended.clear();
}

RoutineId StartRoutine(Owner owner, Routine routine) {
    return Service<Routines>().Start(std::move(owner), std::move(routine));
}

}  // namespace Engine
