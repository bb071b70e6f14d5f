/*
 * Counts the speed-up down once a second, tells listeners of each change through `changed`, and at
 * zero has GameManager return to normal speed.
 */
#include "Game/UI/Screens/Hud/SpeedUpTimer.h"

#include <utility>

#include "Framework/Tools/IEnumeratorTool.h"
#include "Game/Managers/GameManager.h"

namespace Game {

using namespace Framework;

void SpeedUpTimer::Start() {
    // Two countdowns at once would share `left_` and halve the time.
    if (std::exchange(running_, true)) IEnumeratorTool::StopCoroutine(routine_);
    left_ = kSeconds;
    routine_ = IEnumeratorTool::StartCoroutine(this, SpeedUp());
    changed.Invoke();
}

Routine SpeedUpTimer::SpeedUp() {
    while (left_ > 0) {
        --left_;
        changed.Invoke();
        co_await Seconds(1);
    }
    // Cleared before the event, so that the HUD hides its bar.
    running_ = false;
    changed.Invoke();
    GameManager::Inst().SpeedNormal();
}

}  // namespace Game
