/*
 * Runs a trip as a count of seconds and leaves the flying to the ShipController on the same node.
 * A departure is passed on to it, its onGone starts Travel, and Travel counts up to the total and
 * then calls the airship back. Start resumes a saved trip through the same routine.
 */
#include "Game/World/Airship/ShipControllerB.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/Node.h"
#include "Engine/UI/Button.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/People.h"
#include "Game/World/Airship/ShipController.h"
#include "Game/World/Airship/ShipParts.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {

using namespace Framework;

ShipController& ShipControllerB::Flight() const { return GetNode().Get<ShipController>(); }

void ShipControllerB::Start() {
    Event<>& tap = GetNode().Child(ShipPart::kTapButton).Get<Button>().onClick;
    // This drops the tap handler that ShipController::Start adds, so it has to run after that one.
    tap.Clear();
    tap.Add(this, [] { Send(Win_Game, Msg_OpenShipB, false); });
    Flight().onGone.Add(this, [this] { StartRoutine(this, Travel()); });

    const DataAsset::ShipDataB& trip = DataAsset::Instance().shipdataB;
    if (trip.state == TripState::kDocked) return;
    WorldRoot().Child(WorldPart::kPeople).Child(trip.manid).SetActive(false);
    Flight().WaitOutOfSight();
    // If the saved time has already reached the total, the loop in Travel is skipped and the
    // airship returns at once.
    StartRoutine(this, Travel());
}

void ShipControllerB::SetShip(int index) { Flight().SetShip(index); }

void ShipControllerB::onDisVisible() { Flight().onDisVisible(); }

void ShipControllerB::ShowReward(bool waiting) {
    GetNode().Child(ShipPart::kDockedMark).SetActive(!waiting);
    GetNode().Child(ShipPart::kRewardMark).SetActive(waiting);
}

Routine ShipControllerB::Travel() {
    DataAsset& data = DataAsset::Instance();
    DataAsset::ShipDataB& trip = data.shipdataB;
    // The time is kept in the save data, so a trip at 58 of 60 seconds needs two more rounds after
    // a restart.
    while (trip.time < trip.total) {
        co_await Seconds(1);
        ++trip.time;
        Send(Win_Game, Msg_ShipProgress);
    }
    trip.state = TripState::kBack;
    Flight().OnVisible();
    // This must follow OnVisible, which sets the traveller by the other airship's trip and would
    // undo it.
    Node& traveller = GetNode().Child(ShipPart::kTraveller);
    traveller.SetActive(true);
    traveller.Get<Skeleton>().SetSkin(SkinOf(data.LToyman.at(trip.manid).id));
    ShowReward(true);
}

}  // namespace Game
