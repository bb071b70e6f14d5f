/*
 * Puts the airship into the state the save describes and plays its departures and returns. Init
 * chooses between the intro, the broken airship and a repaired one that is docked, away or back. A
 * departure ends in WaitOutOfSight and then announces onGone, and a return flies from that waiting
 * place to the dock. Both flights share the one Sequence handle, so each kills what is still
 * running before it starts its own.
 */
#include "Game/World/Airship/ShipController.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Settings.h"
#include "Engine/UI/Button.h"
#include "Framework/Resources/VnResources.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Skins.h"
#include "Game/Managers/AudioManager.h"
#include "Game/UI/Screens/UIText.h"
#include "Game/World/Airship/ShipParts.h"
#include "Game/World/Buildings/Buildings.h"
#include "Game/World/Shared/Story.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {

using namespace Engine;
using namespace Framework;
using namespace ShipPart;

namespace {

constexpr int kBody = 0;
constexpr ChildPath kGuideText{1, 2, 0};
constexpr ChildPath kRepairButton{1, 5, 0, 0};

}  // namespace

ShipController& ShipController::InScene() { return WorldRoot().Child(WorldPart::kShip).Get<ShipController>(); }

void ShipController::Load(Settings& settings) {
    // The dock is wherever the node stands at this moment, so this has to run before Init, which
    // can move the airship.
    idlepos = GetNode().LocalPosition();
    settings.Read("orginpos", orginpos);
    settings.Read("endpos", endpos);
    settings.Read("guidepos", guidepos);
    skeletonAnimation = GetNode().Child(kBody).Get<Skeleton>();
}

void ShipController::Start() {
    const auto bind = [this](const ChildPath& button, void (ShipController::*handler)()) {
        GetNode().Child(button).Get<Button>().onClick.Add(this, handler);
    };
    bind(kTapButton, &ShipController::onShipClick);
    bind(kFirstPatchButton, &ShipController::onShipClick1);
    bind(kSecondPatchButton, &ShipController::onShipClick2);
    bind(kRepairButton, &ShipController::UnlockClick);
}

void ShipController::Init() {
    const DataAsset& data = DataAsset::Instance();
    Node& ship = GetNode();
    ship.Child(kTraveller).SetActive(false);
    if (data.Sguide == DataAsset::GuideState::begin) {
        BeginIntro();
        return;
    }
    // At this stage the airship is still the broken one. The repair panel appears only once enough
    // buildings are unlocked, and no model from the list is put on.
    if (data.RewardIndex == UnlockStage::kAirship) {
        skeletonAnimation->Loop("oldship_idle3");
        ship.Child(kRepairPanel).SetActive(UnlockedCount() >= kBuildingsForAirship);
        return;
    }
    SetShip(CardsData::Instance().ShipIndex);
    switch (data.shipdata.state) {
        case TripState::kDocked: ship.Child(kTapButton).SetActive(true); break;
        case TripState::kTravelling:
            WaitOutOfSight();
            Send(Win_Game, Msg_ShipUI, true);
            break;
        case TripState::kBack:
            // The return starts from the waiting place and from full transparency, so the airship
            // has to be put there first.
            WaitOutOfSight();
            OnVisible();
            break;
    }
}

void ShipController::SetShip(int index) {
    const CardsData::Ship& model = CardsData::Instance().shiplist.at(index);
    // Rig and skin are chosen separately: a model whose spine is 2 loads
    // "spine/ship_tag2/SkeletonData" and then wears its own skin.
    skeletonAnimation->SetRig(VnResources::Load<Rig>("spine/ship_tag" + std::to_string(model.spine) + "/SkeletonData"));
    skeletonAnimation->initialSkin = SkinOf(model.skin);
    skeletonAnimation->Initialize();
    skeletonAnimation->Loop("ship_idle");
}

void ShipController::onDisVisible() {
    Node& ship = GetNode();
    ship.Child(kTapButton).SetActive(false);
    ship.Child(kGuideHint).SetActive(false);
    // A fade cut short may have left the airship half transparent.
    SetAlpha(1);
    skeletonAnimation->PlayOnce("ship_out");
    Sequence.Kill();
    // The move runs from second 1 to second 7 and the two-second fade from 4 to 6, so the airship
    // is already invisible when it reaches endpos. Only then is it put back to wait and onGone
    // raised.
    Sequence = Engine::Sequence(this)
                   .Insert(0, RotateTo(ship, 3, -5, 1))
                   .Insert(1, MoveLocalTo(ship, endpos, 6).SetEase(Ease::InSine))
                   .Insert(4, FadeTo(0))
                   .OnComplete([this] {
                       WaitOutOfSight();
                       Send(Win_Game, Msg_ShipUI, true);
                       onGone.Invoke();
                   });
}

void ShipController::OnVisible() {
    const DataAsset& data = DataAsset::Instance();
    Node& ship = GetNode();
    // A trip can end before its departure has, whose last act would hide the airship for good.
    if (Sequence.IsPlaying()) WaitOutOfSight();
    Sequence.Kill();

    Node& traveller = ship.Child(kTraveller);
    // The traveller is aboard only when this airship's own trip is over. ShipControllerB keeps its
    // trip elsewhere and therefore dresses the traveller itself after this call.
    traveller.SetActive(data.shipdata.state == TripState::kBack);
    if (traveller.Active()) traveller.Get<Skeleton>().SetSkin(SkinOf(data.LToyman.at(data.shipdata.manid).id));
    Send(Win_Game, Msg_ShipUI, false);

    skeletonAnimation->PlayOnce("ship_in");
    // The fade-in takes 2 seconds and the flight 8, and the tap button stays off until the airship
    // has arrived.
    Sequence = Engine::Sequence(this).Insert(0, FadeTo(1)).Insert(0, MoveLocalTo(ship, idlepos, 8)).OnComplete([this] {
        skeletonAnimation->Loop("ship_idle");
        GetNode().Child(kTapButton).SetActive(true);
        // The state is looked up again on arrival, since it may have changed during the flight.
        // The hint appears only while the trip achievement stands at 1.
        DataAsset& now = DataAsset::Instance();
        if (now.shipdata.state == TripState::kBack && now.Achievement(AchievementKind::kTrip).number == 1) {
            GetNode().Child(kGuideText).Get<UIText>().SetKey("Stu45");
            GetNode().Child(kGuideHint).SetActive(true);
        }
    });
}

void ShipController::WaitOutOfSight() {
    Node& ship = GetNode();
    ship.SetLocalPosition(orginpos);
    // The departure leaves the airship tilted, and the return does not turn it back, so it is
    // straightened here.
    ship.rotation = ship.yaw = 0;
    ship.Child(kTapButton).SetActive(false);
    // The airship is hidden by its transparency alone; the node itself stays active.
    SetAlpha(0);
}

Tween ShipController::FadeTo(float alpha) {
    // The getter reads only the body's alpha, which is enough because SetAlpha keeps the
    // traveller's equal to it.
    return TweenTo(
        this, [this] { return skeletonAnimation->color.a; }, [this](float value) { SetAlpha(value); }, alpha, 2);
}

void ShipController::SetAlpha(float alpha) {
    skeletonAnimation->color.a = alpha;
    GetNode().Child(kTraveller).Get<Skeleton>().color.a = alpha;
}

void ShipController::onShipClick() {
    Node& hint = GetNode().Child(kGuideHint);
    AudioManager::Inst().PlaySound(Sound::kClose);
    // The window is told whether the hint was showing, so the hint may be hidden only after this.
    LoadAndSend(Win_Ship, Msg_OpenShip, hint.ActiveInHierarchy());
    hint.SetActive(false);
}

}  // namespace Game
