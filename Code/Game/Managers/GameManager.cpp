// GameManager: the world's parts, the time stamp and the review request.
#include "Game/Managers/GameManager.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/NativeBridge.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {
namespace {

// Asks in two steps: the launch is tried only when the request was answered with kNativeOk. Any
// other answer is logged and ends the routine, while a failed launch passes silently.
Engine::Routine RequestReview() {
    const std::string answer = NativeBridge::Call(NativeMethod::kRequestReview);
    if (answer != kNativeOk) {
        Engine::Log("requestFlowOperation:{}", answer);
        co_return;
    }
    co_await Engine::NextFrame();
    if (NativeBridge::Call(NativeMethod::kLaunchReview) == kNativeOk) Engine::Log("open review over !");
}

}  // namespace

void GameManager::Init() { mCamera = Engine::FindActive("Main Camera"); }

// The building counts are added to and not reset here, so a second call on the same manager would
// count each building twice.
void GameManager::SetIsland(Engine::Node& world) {
    Island1 = world.Child(WorldPart::kFirstIsland);
    Scenes = world.Child(WorldPart::kBuildings);
    Detail = world.Child(WorldPart::kDecorations);
    Man = world.Child(WorldPart::kPeople);
    Insect = world.Child(WorldPart::kInsects);

    const DataAsset& data = DataAsset::Instance();
    // A RewardIndex equal to kSecondIsland still leaves islandnum as it was.
    if (data.RewardIndex > UnlockStage::kSecondIsland) islandnum = 2;
    for (const DataAsset::Scenes& building : data.LScenes) CountBuilding(building.islandid);
    RestoreMendedBuildings();
}

// An id outside 1 to 3 is counted nowhere.
void GameManager::CountBuilding(int islandid) {
    if (islandid == 1) ++Island1num;
    if (islandid == 2) ++Island2num;
    if (islandid == 3) ++Island3num;
}

std::int64_t GameManager::GetStamp(bool bflag) {
    constexpr double kMillisecondsPerSecond = 1000;
    const double seconds = Engine::GetPlatform().wallClock();
    // Rounds to the nearest whole number: a clock of 12.6 seconds gives 13 with bflag and 12600
    // without. A stamp in seconds can therefore be up to half a second ahead of the clock.
    return std::llrint(bflag ? seconds : seconds * kMillisecondsPerSecond);
}

void GameManager::OpenReview() { Framework::IEnumeratorTool::StartCoroutine(RequestReview()); }

}  // namespace Game
