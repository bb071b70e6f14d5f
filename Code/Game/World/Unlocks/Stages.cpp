/*
 * Brings each unlocked stage into the world, with a camera move, an animation and the building
 * that goes with it. Mostly the steps are chained through callbacks, so that a thing is shown when
 * the camera gets there and not before. The three ways to the second island share the same
 * beginning and end, and differ in whether the telescope plays its part and on which side of the
 * camera move. Scenery is placed from a template per stage, and can also be put back without any
 * show.
 */
#include "Game/World/Unlocks/Stages.h"

#include <array>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Tween/Tween.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/Airship/ShipController.h"
#include "Game/World/Buildings/Buildings.h"
#include "Game/World/Buildings/ScenesController.h"
#include "Game/World/Piggy/piggyController.h"
#include "Game/World/Shared/Story.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game::Stages {
namespace {

using namespace Engine;
using namespace Framework;

constexpr std::array kTitlesOfSales{"Stu54", "Stu55", "Stu56"};
constexpr float kWideDepth = -8;
constexpr float kIslandMiddle = -2;  // an island's middle lies this far from its node
constexpr float kRisingSeconds = 2;
constexpr int kIslandLand = 1;
constexpr int kTelescopeGlint = 0;

// The world owns every wait, so that a stage arrives although its window is unloaded meanwhile.
void LookAtIsland(const Node& island, float depth, Action onArrival) {
    const Vec3 place = island.Position();
    // An island at x = 10 sends the camera to x = 8, level with the node.
    GameManager::Inst().CameraMotion({place.x + kIslandMiddle, place.y, depth}, 0.5f, WorldRoot(),
                                     std::move(onArrival));
}

void RevealBuildingOf(int stage) {
    // Stage 1 goes with building 3, so its scene is set only while the count is exactly 3. At any
    // other count the arrival leaves the buildings alone.
    const int building = BuildingOpenedBy(stage);
    if (UnlockedCount() == building) GameManager::Inst().Building(building).SetScene();
}

void ChartSecondIsland() {
    WorldRoot().Child(WorldPart::kRepairArea).SetActive(false);
    // Called for its effect: the island is made here if need be, still as its template leaves it,
    // and is activated only in ShowSecondIsland.
    SecondIsland();
    GameManager::Inst().SetIslandNUm();
}

void ShowSecondIsland(const char* trigger) {
    SecondIsland().SetActive(true);
    SecondIsland().Child(kIslandLand).Get<Animator>().SetTrigger(trigger);
    Send(Win_Game, Msg_Hide);
    ShowStoryLine(StoryLine::kSecondIslandRises);
    After(WorldRoot(), kRisingSeconds, [] { RevealBuildingOf(UnlockStage::kSecondIsland); });
}

Skeleton& TelescopeWithoutGlint() {
    Node& telescope = WorldRoot().Child(WorldPart::kTelescope);
    telescope.Child(kTelescopeGlint).SetActive(false);
    return telescope.Get<Skeleton>();
}

Node& PlaceScenery(int stage) { return Spawn("ScenePrefab/reward/" + std::to_string(stage), WorldRoot()); }

}  // namespace

std::string Picture(int stage) { return "image/BoardReward/" + std::to_string(stage + 1); }

std::string TitleKey(int stage) {
    // A stage below kScenery must have its entry in the table, since at() throws beyond it. The
    // numbers in the other keys start from one: scenery stage 4 gives "Board.Stage5".
    return stage < UnlockStage::kScenery ? kTitlesOfSales.at(stage) : "Board.Stage" + std::to_string(stage + 1);
}

std::string DescriptionKey(int stage) { return "RD" + std::to_string(stage + 1); }

void RepairAirship() {
    ShipController::InScene().FixShip();
    RevealBuildingOf(UnlockStage::kAirship);
}

void OpenInsectIsland() {
    LookAtIsland(InsectIsland(), 1, [] {
        InsectIsland().SetActive(true);
        piggyController::OfIsland().Unlockisand();
        RevealBuildingOf(UnlockStage::kInsectIsland);
    });
}

void RaiseSecondIsland() {
    ChartSecondIsland();
    LookAtIsland(SecondIsland(), kWideDepth, [] { ShowSecondIsland("born"); });
}

void SightSecondIsland() {
    ChartSecondIsland();
    // The capture is evaluated before the camera sets off, so the glint is gone during the move,
    // while the telescope's animation waits for the arrival.
    LookAtIsland(SecondIsland(), kWideDepth, [&telescope = TelescopeWithoutGlint()] {
        telescope.PlayOnce("out1", WorldRoot(), [] { ShowSecondIsland("Born"); });
    });
}

void OpenPortal() {
    ChartSecondIsland();
    TelescopeWithoutGlint().PlayOnce("out1", WorldRoot(), [] {
        GameManager::Inst().LookAt(SecondIsland(), kWideDepth, WorldRoot(), [] { ShowSecondIsland("Born"); });
    });
}

void AddScenery(int stage) {
    Node& scenery = PlaceScenery(stage);
    // The wait is tied to the scenery rather than to the world, as the callback holds a reference
    // to that very node.
    GameManager::Inst().LookAt(scenery, kWideDepth, scenery, [&scenery] {
        scenery.SetActive(true);
        scenery.Get<ClipPlayer>().Play();
    });
}

void RestoreScenery() {
    // RewardIndex itself is left out: at 6, the last stage put back is 5. At kScenery or below,
    // nothing is placed.
    for (int stage = UnlockStage::kScenery; stage < DataAsset::Instance().RewardIndex; ++stage) {
        PlaceScenery(stage).SetActive(true);
    }
}

}  // namespace Game::Stages
