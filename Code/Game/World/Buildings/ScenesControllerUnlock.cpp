// ScenesController: the offer, the unlock, and the step of the story that follows it.
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/ConfigData.h"
#include "Game/Data/Limits.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/Airship/ShipController.h"
#include "Game/World/Buildings/BuildingParts.h"
#include "Game/World/Buildings/Buildings.h"
#include "Game/World/Buildings/ScenesController.h"
#include "Game/World/Piggy/piggyController.h"
#include "Game/World/Shared/Story.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {

using namespace Framework;
using namespace BuildingPart;

namespace {

// The building that the camera points out when the player can first afford it.
constexpr int kGuidedBuilding = 1;
constexpr float kCoverSeconds = 0.5f, kStoryPauseSeconds = 2;
constexpr float kInsectIslandDepth = 1, kRepairAreaDepth = 2;

}  // namespace

// The first building is offered by the tutorial.
void ScenesController::Start() {
    // The building at index 4 holds back its offer until the reward stage has passed the second
    // island, even when four buildings stand.
    if (id == kBuildingsForSecondIsland && DataAsset::Instance().RewardIndex <= UnlockStage::kSecondIsland) return;
    // With three standing, indices 0 to 2 are taken and the building with id 3 offers itself.
    if (id != 0 && id == UnlockedCount()) SetScene();
}

void ScenesController::SetScene() {
    GetNode().SetActive(true);
    Part(kUnlockButton).SetActive(true);
    Part(kCover).Get<Animator>().SetTrigger("in");
}

void ScenesController::SetBt(bool isready) {
    DataAsset& data = DataAsset::Instance();
    if (id == kGuidedBuilding && isready && !data.FarmGuide) {
        // Set before the camera leaves, so that further calls do not send it again. The hint waits
        // for the arrival and shows only if the unlock button is still there by then.
        data.FarmGuide = true;
        GameManager::Inst().LookAt(GetNode(), GameManager::kCloseUpDepth, this,
                                   [this] { Part(kHint).SetActive(Part(kUnlockButton).Active()); });
    }
    auto& pulse = Part(kUnlockButton).Get<ClipPlayer>();
    if (!isready) pulse.Stop();
    // A pulse that already plays is left alone, or repeated calls would keep throwing it back to
    // its start.
    if (isready && !pulse.IsPlaying()) pulse.Play();
    Part(kUnlockHighlight).SetActive(isready);
}

// Unlocks nothing yet: it only opens the window for this building.
void ScenesController::onUnlockClick() {
    AudioManager::Inst().PlaySound(Sound::kClose);
    LoadAndSend(Win_Unlock, Msg_Unlock, id);
}

void ScenesController::SetUnlockBt() { Part(kUnlockButton).SetActive(false); }

// Plays the cover's exit and leaves the rest to Unveil half a second later. By then the building
// must have its record in the save, because StartWork reads it by id.
void ScenesController::Unlock() {
    UseStandardFont();
    if (id == kGuidedBuilding) Part(kHint).SetActive(false);
    AnalysicManager::Inst().Event_Ca(ConfigData::Instance().Adjust_Scene_Unlock.at(id));
    Part(kCover).Get<Animator>().SetTrigger("out");
    After(this, kCoverSeconds, [this] { Unveil(); });
}

void ScenesController::Unveil() {
    Part(kBurst).Get<ClipPlayer>().Play();
    Part(kVisuals).SetActive(true);
    Part(kCover).SetActive(false);
    SetUnlockBt();
    ContinueStory();
    StartWork();
}

// `standing` is both the count with this building and the index of the next. After id 0 it is 1,
// so building 1 is offered at once. At 2, 3 and 4 the airship, the insect island or the repair
// area comes instead, and this method offers no building.
void ScenesController::ContinueStory() {
    const int standing = id + 1;
    switch (standing) {
        case kBuildingsForAirship:
            After(this, kStoryPauseSeconds, [] { ShipController::InScene().UnlockShip(); });
            break;
        case kBuildingsForInsectIsland:
            Send(Win_Game, Msg_Hide);
            After(this, kStoryPauseSeconds, [this] { RevealInsectIsland(); });
            break;
        case kBuildingsForSecondIsland:
            Send(Win_Game, Msg_Hide);
            After(this, kStoryPauseSeconds, [this] { RevealRepairArea(); });
            break;
        // After the last building there is no next one to offer.
        case kBuildingCount: break;
        default: GameManager::Inst().Building(standing).SetScene();
    }
}

// The island appears only when the camera has arrived, and is made active before its clip plays.
// The piggy starts two seconds after that.
void ScenesController::RevealInsectIsland() {
    GameManager::Inst().LookAt(InsectIsland(), kInsectIslandDepth, this, [] {
        ShowStoryLine(StoryLine::kInsectIslandFound);
        InsectIsland().SetActive(true);
        InsectIsland().Get<ClipPlayer>().Play();
        After(InsectIsland(), kStoryPauseSeconds, [] { piggyController::OfIsland().onInit(); });
    });
}

// The camera aims at the area's first child, and the area itself is switched on at arrival,
// together with the story line.
void ScenesController::RevealRepairArea() {
    GameManager::Inst().LookAt(WorldRoot().Child(WorldPart::kRepairArea).Child(0), kRepairAreaDepth, this, [] {
        ShowStoryLine(StoryLine::kSecondIslandFound);
        WorldRoot().Child(WorldPart::kRepairArea).SetActive(true);
    });
}

}  // namespace Game
