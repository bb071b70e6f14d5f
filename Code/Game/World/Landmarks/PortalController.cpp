/*
 * Answers a tap in one of two ways. When the last lamp is lit and the reward stage has reached the
 * second island, it opens the portal and moves the stage on. Otherwise it spawns a far island,
 * shows it for three seconds, destroys it and turns the camera back. Load has to run before the
 * first tap, because it counts the lamps.
 */
#include "Game/World/Landmarks/PortalController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Settings.h"
#include "Engine/Tween/Tween.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/Shared/Story.h"
#include "Game/World/Shared/WorldParts.h"
#include "Game/World/Unlocks/Stages.h"

namespace Game {
namespace {

using namespace Engine;
using namespace Framework;

constexpr ChildPath kLamps{0, 0};
constexpr ChildPath kButton{0, 1};
constexpr int kPreviewLand = 1;
constexpr int kPreviewProps = 2;
constexpr float kPreviewDepth = -8;
constexpr float kPreviewSeconds = 3;

}  // namespace

void PortalController::Load(Settings& settings) {
    settings.Read("index", index);
    childcount = GetNode().Child(kLamps).ChildCount();
}

Node& PortalController::ButtonNode() const { return GetNode().Child(kButton); }

void PortalController::Click() {
    // The last lamp stands for all of them, so this relies on their being lit in order.
    const bool charged = GetNode().Child(kLamps).Child(childcount - 1).ActiveInHierarchy();
    if (charged && DataAsset::Instance().RewardIndex == UnlockStage::kSecondIsland) {
        OpenTheWay();
    } else {
        Preview();
    }
}

void PortalController::OpenTheWay() {
    Stages::OpenPortal();
    // From now on a tap gives the glimpse again, as the stage no longer matches.
    ++DataAsset::Instance().RewardIndex;
    // In this order, so that the notice stays when the next stage can be claimed too.
    Send(Win_Game, Msg_BoardOut);
    Send(Win_billboard, Msg_BoardChange);
}

void PortalController::Preview() {
    // Each glimpse has its own copy of the island; an index of 3 spawns ScenePrefab/Island3.
    Node& island = Spawn("ScenePrefab/Island" + std::to_string(index), WorldRoot());
    GameManager::Inst().LookAt(island, kPreviewDepth, island, [this, &island] {
        island.SetActive(true);
        // Only the bare land is shown in the glimpse.
        island.Child(kPreviewProps).SetActive(false);
        island.Child(kPreviewLand).Get<Animator>().SetTrigger("tip");
        After(island, kPreviewSeconds, [this, &island] {
            island.Destroy();
            // Otherwise the player is left looking at an empty sky.
            GameManager::Inst().LookAt(GetNode(), kPreviewDepth);
        });
    });
    Send(Win_Game, Msg_Hide);
    ShowStoryLine(StoryLine::kPortalGlimpse);
    AnalysicManager::Inst().Report("111130", "inscene", "传送门", "Portal_click");
}

}  // namespace Game
