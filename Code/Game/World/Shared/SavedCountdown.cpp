/*
 * Runs a coroutine that lowers the saved number once a second until it reaches zero or the owner
 * is gone, and calls onEnd only if the owner is still there.
 */
#include "Game/World/Shared/SavedCountdown.h"

#include "Framework/Tools/IEnumeratorTool.h"

namespace Game {
namespace {

using namespace Engine;

Routine Count(Owner owner, SavedCountdown::Field left, Action onEnd) {
    while (owner && left() > 0) {
        // Taken off before the wait: a 3 reads 2 at once, yet onEnd comes after three seconds.
        --left();
        co_await Seconds(1);
    }
    if (owner) onEnd();
}

}  // namespace

void SavedCountdown::Start(Action onEnd) {
    run_ = std::make_unique<Object>();
    Framework::IEnumeratorTool::StartCoroutine(run_.get(), Count(owner_, field_, std::move(onEnd)));
}

void SavedCountdown::Start(int seconds, Action onEnd) {
    field_() = seconds;
    Start(std::move(onEnd));
}

}  // namespace Game
