#include "Game/World/People/ManController.h"

#include <algorithm>

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/Random.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Limits.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/GuideManager.h"
#include "Game/Managers/LangManager.h"
#include "Game/World/People/TinyManAI.h"
#include "Game/World/Shared/Purse.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {

using namespace Framework;

namespace {

constexpr ChildPath kButton{0};
constexpr ChildPath kHeartIcon{0, 0};
constexpr ChildPath kRequestIcon{0, 1};
constexpr ChildPath kHint{1};
constexpr ChildPath kHintText{1, 1, 0};
constexpr ChildPath kReward{2};
constexpr ChildPath kRewardText{2, 0};

// A bubble comes after the cycle's time, and up to so many whole seconds more.
constexpr int kCycleSeconds = 30, kFirstExtraSeconds = 50, kExtraSeconds = 40;
constexpr float kGuidedHeartSeconds = 1.5f, kHeartSeconds = 8, kRequestSeconds = 30;
constexpr int kWantedItems = 3;  // people ask for one of the most collected
// The close-up looks at a point above the person, so that the hint over his head stays clear of the HUD's top row.
constexpr float kHintLift = 1.2f, kLookSeconds = 0.5f;

int DrawRequestTurn() { return Random().Int(2, 4); }

}  // namespace

ManController* ManController::Of(int index) {
    const Node& people = WorldRoot().Child(WorldPart::kPeople);
    return index < people.ChildCount() ? &people.Child(index).Get<TinyManAI>().Bubble() : nullptr;
}

void ManController::Begin(int index) {
    maxcount = DrawRequestTurn();
    msg.index = index;
    Button& btn = GetNode().Child(kButton).Get<Button>();
    btn.onClick.Add(this, &ManController::onHeartClick);
    btn.interactable = true;
}

void ManController::FistStart(int index) {
    Begin(index);
    RestartCycle(kFirstExtraSeconds);
}

void ManController::onBorn(int index) {
    Begin(index);
    mSequence.Kill();
    mSequence = After(this, kGuidedHeartSeconds, [this] {
        onReady();
        ShowHint("People.HeartHint");
    });
}

void ManController::RestartCycle(int extraSeconds) {
    mSequence.Kill();
    mSequence = After(this, static_cast<float>(kCycleSeconds + Random().Int(0, extraSeconds)), [this] { onReady(); });
}

void ManController::onReady() {
    // The guided request does not wait for its turn, and may find another bubble in its place.
    if (statu == Statu::heart) CollectHeart();
    if (statu == Statu::misson) Lower();
    mSequence.Kill();
    if (++count < maxcount) return Raise(Statu::heart, WaitHeart());

    count = 0;
    maxcount = DrawRequestTurn();
    const DataAsset& data = DataAsset::Instance();
    if (data.TinyManGuide == 0) {
        if (data.LToyman.at(msg.index).id != data.LToyman.front().id) return RestartCycle(kExtraSeconds);
        ShowHint("Stu35");
    }
    SetMisson();
    Raise(Statu::misson, WaitMisson());
}

void ManController::SetMisson() {
    const std::vector<int>& stock = DataAsset::Instance().CollectItem;
    std::vector<int> sorted = stock;
    std::ranges::sort(sorted);
    const int amount = sorted.at(Random().Int(kCollectibleCount - kWantedItems, kCollectibleCount));
    itemindex = amount == 0 ? 0 : static_cast<int>(std::ranges::find(stock, amount) - stock.begin());
}

void ManController::ShowHint(const char* textKey) {
    GetNode().Child(kHintText).Get<Text>().text = LangManager::Inst().GetText(textKey);
    GetNode().Child(kHint).SetActive(true);
}

void ManController::Raise(Statu bubble, Routine wait) {
    statu = bubble;
    GetNode().Child(bubble == Statu::heart ? kHeartIcon : kRequestIcon).SetActive(true);
    id = IEnumeratorTool::StartCoroutine(this, std::move(wait));
}

void ManController::Lower() {
    if (id) IEnumeratorTool::StopCoroutine(*std::exchange(id, std::nullopt));
    statu = Statu::normal;
    for (const ChildPath& part : {kHeartIcon, kRequestIcon, kHint}) GetNode().Child(part).SetActive(false);
    RestartCycle(kExtraSeconds);
}

void ManController::CollectHeart() {
    GameManager::Inst().UpdateQuest(QuestKind::kHeartTap);
    const CoinType worth = DataAsset::Instance().eHeart;
    EarnHearts(worth);
    GetNode().Child(kRewardText).Get<Text>().text = GameManager::CoinTypetToString(worth);
    GetNode().Child(kReward).Get<ClipPlayer>().Play();
    if (GetNode().Child(kHint).ActiveInHierarchy()) GuideManager::Inst().ChangeFSMState("step6Tostep7");
    Lower();
}

// A request to stop takes a frame to reach these two, so each looks whether its bubble is still there.
Routine ManController::WaitHeart() {
    co_await Seconds(kHeartSeconds);
    if (statu == Statu::heart) CollectHeart();
}

Routine ManController::WaitMisson() {
    co_await Seconds(kRequestSeconds);
    if (statu == Statu::misson) Lower();
}

void ManController::onHeartClick() {
    AudioManager::Inst().PlaySound(Sound::kMenu);
    if (statu == Statu::heart) {
        AudioManager::Inst().PlaySound(Sound::kPop);
        return CollectHeart();
    }
    msg.isMisson = statu == Statu::misson;
    msg.itemindex = msg.isMisson ? itemindex : 0;
    LoadAndSend(Win_TinyMan, Msg_TinyMan, msg);
    GetNode().Child(kHint).SetActive(false);
}

void ManController::onMissonComplete() {
    // The request may have run out while the window was open, and a heart may have taken its place.
    if (statu != Statu::heart) Lower();
}

void ManController::Guide() {
    mSequence.Kill();
    maxcount = 0;
    TinyManAI& person = *GetNode().FindAbove<TinyManAI>();
    const Vec2 above = person.GetNode().Position().XY() + Vec2{0, kHintLift};
    GameManager::Inst().CameraMotion(WithZ(above, GameManager::kCloseUpDepth), kLookSeconds, this, [this, &person] {
        person.ShowBubble(true);  // also while he is visiting a building
        onReady();
    });
}

}  // namespace Game
