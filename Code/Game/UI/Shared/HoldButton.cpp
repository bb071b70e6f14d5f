/*
 * Times a press with one routine: Pressed marks the hold, then calls Repeat until the button stops
 * being interactable or StopRepeating ends it.
 */
#include "Game/UI/Shared/HoldButton.h"

#include <utility>

#include "Engine/Scene/Node.h"
#include "Engine/UI/Button.h"
#include "Framework/Tools/IEnumeratorTool.h"

namespace Game {

using namespace Framework;

namespace {

constexpr float kHoldSeconds = 0.18f;
constexpr float kRepeatSeconds = 0.16f;

}  // namespace

void HoldButton::OnPointerDown(const PointerEvent&) {
    // A second finger must not leave the first one's routine running.
    StopRepeating();
    pressd = true;
    pressdflag = false;
    id = IEnumeratorTool::StartCoroutine(this, Pressed());
}

Routine HoldButton::Pressed() {
    co_await Seconds(kHoldSeconds);
    pressdflag = true;
    while (true) {
        // The first repeat comes 0.18 + 0.16 = 0.34 seconds after the press.
        co_await Seconds(kRepeatSeconds);
        if (!GetNode().Get<Button>().interactable) break;
        Repeat();
    }
    // The routine ends by itself here, so a later release must not stop its old `id`.
    pressd = false;
}

void HoldButton::StopRepeating() {
    if (std::exchange(pressd, false)) IEnumeratorTool::StopCoroutine(id);
}

}  // namespace Game
