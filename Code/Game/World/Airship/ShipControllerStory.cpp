// The airship in the story: the intro's two flights, and its repair.
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/Node.h"
#include "Framework/UI/UIManager.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/Airship/ShipController.h"
#include "Game/World/Airship/ShipParts.h"
#include "Game/World/Camera/CameraFeet.h"
#include "Game/World/Rewards/Visitors.h"
#include "Game/World/Shared/Story.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {
namespace {

using namespace Engine;
using namespace Framework;
using namespace ShipPart;

// The first flight ends here and the second goes on from here to the dock.
constexpr Vec3 kIntroStopover{-11, 14, 1};
constexpr float kCameraDepth = 1;

}  // namespace

// Holds what differs between the two intro flights, so that Fly can run both. The seconds are for
// the flight alone and leave out the repair animation.
struct ShipController::IntroFlight {
    ChildPath button;
    const char* repairAnimation;
    const char* flightAnimation;
    float seconds;
    const char* eventId;
    const char* eventTarget;
};

// --- The intro.

void ShipController::BeginIntro() {
    // The airship is moved before SetCamera, which aims at wherever it is at that moment.
    GetNode().SetLocalPosition(guidepos);
    storm_ = Spawn("ScenePrefab/Storm", WorldRoot());
    SetCamera();
    GameManager::Inst().GetCamera().Motion = true;
    AudioManager::Inst().PlayMusic(Sound::kShipIdle);
}

void ShipController::OfferFirstPatch() { GetNode().Child(kFirstPatchButton).SetActive(true); }

void ShipController::OfferSecondPatch() { GetNode().Child(kSecondPatchButton).SetActive(true); }

void ShipController::onShipClick1() {
    // The airship stops halfway with its second idle animation, and the music that Fly stopped
    // starts again.
    Fly({kFirstPatchButton, "oldship_smallfix1", "oldship_fly1", 5, "111127", "Fix1"}, kIntroStopover, [this] {
        ShowStoryLine(StoryLine::kFirstFlightOver);
        skeletonAnimation->Loop("oldship_idle2");
        AudioManager::Inst().PlayMusic(Sound::kShipIdle);
    });
}

void ShipController::onShipClick2() {
    // The storm begins to clear at the tap but is destroyed only on arrival. It comes from
    // BeginIntro, so this flight needs the intro to have been started in the same session.
    storm_->Get<Animator>().SetTrigger("clear");
    Fly({kSecondPatchButton, "oldship_smallfix2", "oldship_fly2", 6, "111128", "Fix2"}, idlepos, [this] {
        ShowStoryLine(StoryLine::kSecondFlightOver);
        skeletonAnimation->Loop("oldship_idle3");
        AudioManager::Inst().StopMusic();
        storm_->Destroy();
    });
}

void ShipController::Fly(const IntroFlight& flight, Vec3 destination, Action onArrival) {
    AudioManager::Inst().StopMusic();
    AudioManager::Inst().PlaySound(Sound::kShipFix);
    // Hidden at once, so that a second tap cannot start the same flight again during the repair
    // animation.
    GetNode().Child(flight.button).SetActive(false);
    // The flight waits for the repair animation to end. The lambda copies the flight, its
    // destination and the arrival action, because the caller's flight is a temporary that is gone
    // by then.
    skeletonAnimation->PlayOnce(flight.repairAnimation, this, [=, this] {
        AudioManager::Inst().PlaySound(Sound::kShipNormal);
        Sequence = MoveLocalTo(GetNode(), destination, flight.seconds)
                       .SetEase(Ease::InOutSine)
                       .OnUpdate([this] { SetCamera(); })
                       .OnComplete(onArrival);
        skeletonAnimation->Loop(flight.flightAnimation);
    });
    AnalysicManager::Inst().Report(flight.eventId, "guide_window", "剧情引导", flight.eventTarget);
}

void ShipController::SetCamera() {
    // The camera takes the airship's world position, whereas the flights move it by local
    // positions.
    const Vec3 ship = GetNode().Position();
    GameManager::Inst().mCamera->SetPosition({ship.x, ship.y, kCameraDepth});
}

// --- The repair.

void ShipController::LookAtShip(Action onArrival) {
    // The chat guide is switched on and the game window told to hide before the camera sets off.
    // What the caller wants to show waits in onArrival until the camera is there.
    GameManager::Inst().SetChatGuid(true);
    Send(Win_Game, Msg_Hide);
    GameManager::Inst().LookAt(GetNode(), kCameraDepth, this, std::move(onArrival));
}

void ShipController::UnlockShip() {
    // The panel and the story line appear only when the camera has reached the airship, so the
    // player sees them come up.
    LookAtShip([this] {
        GetNode().Child(kRepairPanel).SetActive(true);
        ShowStoryLine(StoryLine::kAirshipNeedsRepair);
    });
}

// A tap on the repair button only opens the confirmation; the repair itself is FixShip.
void ShipController::UnlockClick() { LoadAndSend(Win_Confirm, Msg_Confirm); }

void ShipController::SetShipUIAim(bool can) { ShowUnlockHint(GetNode().Child(kRepairPanel), can); }

void ShipController::FixShip() {
    StartBalloon();
    AudioManager::Inst().PlaySound(Sound::kShipFix);
    // At once, so that the panel cannot offer the next stage while the camera is on its way.
    GetNode().Child(kRepairPanel).SetActive(false);
    LookAtShip([this] {
        // Three steps follow one another: the camera arrives, the repair animation plays once, and
        // only then do the idle loop and the story line begin.
        skeletonAnimation->PlayOnce("oldship_fix", this, [this] {
            skeletonAnimation->Loop("ship_idle");
            ShowStoryLine(StoryLine::kAirshipRepaired);
        });
    });
}

void ShipController::SetShipGuide() {
    GetNode().Child(kTapButton).SetActive(true);
    // The hint does more than point: onShipClick passes its visibility on to the airship window
    // and then hides it.
    GetNode().Child(kGuideHint).SetActive(true);
}

}  // namespace Game
