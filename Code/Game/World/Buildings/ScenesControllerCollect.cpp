// ScenesController: the collectibles that a building with a star leaves at its door.
#include <fmt/core.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Text.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/Buildings/BuildingParts.h"
#include "Game/World/Buildings/CollectController.h"
#include "Game/World/Buildings/ScenesController.h"
#include "Game/World/Shared/GetCoinMsg.h"

namespace Game {

using namespace Framework;
using namespace BuildingPart;

namespace {

constexpr int kFewestItems = 6, kMostItems = 10;
constexpr float kYieldWithoutStars = 0.8f, kYieldPerStar = 0.2f;
constexpr int kCollectRateIndex = 8;
constexpr int kShortestWait = 50, kLongestWait = 69;
constexpr float kExitSeconds = 1.1f;
constexpr const char* kFirstCollectEvent = "111140";

// The first star gives a yield of exactly 1, so at a rate of 1 it pays the plain draw of 6 to 10.
// With two stars the yield is 1.2: a draw of 8 gives 9.6, rounded to 10.
int DrawAmount(int stars) {
    const float yield = static_cast<float>(stars) * kYieldPerStar + kYieldWithoutStars;
    const auto items = static_cast<float>(Random().Int(kFewestItems, kMostItems + 1));
    const float rate = DataAsset::Instance().CollectRate * GameManager::GetInsectRate(kCollectRateIndex);
    return RoundToInt(yield * items * rate);
}

// The HUD knows an item by its building and the number of its picture.
Vec2 NoticeOf(int building, int itemindex) { return {static_cast<float>(building), static_cast<float>(itemindex + 1)}; }

}  // namespace

// Child i stands for item i + collectindex: with a collectindex of 3, the second child is item 4.
// Without a "collect" child the handle stays empty, and InitScene and UpdateScene then start no
// collectibles.
void ScenesController::BindCollectibles() {
    collect = GetNode().Find("collect");
    if (!collect) return;
    for (int i = 0; i < collect->ChildCount(); ++i) collect->Child(i).Add<CollectController>(i + collectindex);
}

void ScenesController::NextCollect() {
    time.Start([this] { NewCollect(); });
}

void ScenesController::NewCollect() {
    const bool noneCollected = DataAsset::Instance().Achievement(AchievementKind::kCollectible).number == 0;
    if (id == 0 && noneCollected) Part(kHint).SetActive(true);
    // Kept in the member, since the notice and the tap both find the item through it.
    index = Random().Int(0, collect->ChildCount());
    Node& item = collect->Child(index);
    // The last tap on this item left its collider off.
    item.Get<Collider>().SetEnabled(true);
    item.SetActive(true);
    // Must be set before the notice, which is sent only while an item waits.
    itemWaits_ = true;
    RepeatCollectNotice();
}

void ScenesController::RepeatCollectNotice() const {
    if (itemWaits_) Send(Win_Game, Msg_CollectIn, NoticeOf(id, collectindex + index));
}

void ScenesController::collectclick(int itemindex) {
    AnalysicManager& analytics = AnalysicManager::Inst();
    GameManager& game = GameManager::Inst();
    const std::string target = fmt::format("collectionid{}", itemindex);
    // From here a new HUD is no longer told of this item.
    itemWaits_ = false;
    Send(Win_Game, Msg_CollectOut, NoticeOf(id, itemindex));
    // The hint doubles as the mark of the tutorial, so its two events go out only when it was
    // showing.
    if (id == 0 && Part(kHint).Active()) {
        Part(kHint).SetActive(false);
        analytics.Event_Ca(kFirstCollectEvent);
        analytics.Event_FireBase("inscene", "产物收集教程", target, 0, 1);
    }

    const int amount = DrawAmount(Record().s_level);
    // The stock after the gain. The last report works back from it: 12 held and 8 gained are sent
    // as 12 and 20.
    const int stock = DataAsset::Instance().CollectItem.at(itemindex) += amount;
    Node& gain = Part(id == 0 ? kFirstBuildingGain : kGain);
    gain.Child(0).Get<Text>().text = fmt::format("+{}", amount);
    gain.Get<ClipPlayer>().Play();

    Node& item = collect->Child(index);
    item.Get<Animator>().SetTrigger("exit");
    const Vec3 onScreen = game.mCamera->Get<Camera>().WorldToScreen(item.Position());
    Send(Win_Game, Msg_CollectAnim, GetCoinMsg{.v = onScreen, .index = itemindex + 1});
    // The item stays active while its exit plays. The next one is at least 50 seconds away, so
    // this cannot hide a new item.
    After(item, kExitSeconds, [&item] { item.SetActive(false); });
    AudioManager::Inst().PlaySound(Sound::kBuildingCollect);

    // Both ends can be drawn, 50 and 69. It must be written before NextCollect, whose countdown
    // runs on this field.
    Record().collecttime = Random().Int(kShortestWait, kLongestWait + 1);
    NextCollect();
    game.UpdateAchievement(AchievementKind::kCollectible);
    game.UpdateQuest(QuestKind::kCollectible);
    analytics.Event_FireBase("inscene", "收集建筑物产物", target, stock - amount, stock);
}

}  // namespace Game
