/*
 * Takes one off the trip record's time each second, telling listeners and the HUD, and invokes
 * onEnd when none is left. Start fills in the record first, while Resume counts on from what it
 * holds.
 */
#include "Game/UI/Travel/Trip/TripClock.h"

#include "Engine/Core/Math.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/UI/UIManager.h"
#include "Game/UI/Travel/Trip/TripRules.h"

namespace Game {

using namespace Framework;

void TripClock::Start(int seconds) {
    Trip::Record().time = Trip::Record().total = seconds;
    Run(seconds);
}

void TripClock::Resume() {
    const int total = Trip::Record().total;
    if (Trip::IsAt(TripStep::kEvent)) Run(total > 0 ? total : kEventSeconds);
}

float TripClock::Progress() const {
    // With a length of 120 and 90 left, this gives 0.25.
    return Clamp01(static_cast<float>(length_ - Trip::Record().time) / static_cast<float>(length_));
}

void TripClock::Run(int max) {
    length_ = max;
    // Dropping the old owner ends its routine. Two routines would count the same time down twice
    // as fast.
    run_ = std::make_unique<Object>();
    IEnumeratorTool::StartCoroutine(run_.get(), onMission(max));
}

Routine TripClock::onMission(int max) {
    while (Trip::Record().time > 0) {
        --Trip::Record().time;
        onTick.Invoke();
        Send(Win_Game, Msg_ShipProgress, max);
        co_await Seconds(1);
    }
    Send(Win_Game, Msg_ShipProgress, max);
    onEnd.Invoke();
}

}  // namespace Game
