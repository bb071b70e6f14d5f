// RoomController: the resident, who strolls, admires new things, hands out hearts and chats.
#include <fmt/core.h>

#include <cmath>

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Random.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/LangManager.h"
#include "Game/World/Room/RoomController.h"
#include "Game/World/Shared/Purse.h"

namespace Game {

using namespace Framework;

namespace {

constexpr ChildPath kResident{3};
constexpr ChildPath kResidentCanvas{3, 1};
constexpr ChildPath kResidentButton{3, 1, 0};
constexpr ChildPath kChatBubble{3, 1, 1};
constexpr ChildPath kHeartAmount{3, 1, 2};

constexpr float kCanvasScale = 0.02f;
constexpr float kFarthestStroll = 3.5f;
constexpr float kTapSeconds = 1.5f, kLineSeconds = 2;
constexpr int kFirstLine = 17, kLastLine = 21;
constexpr int kBaseHeartFactor = 2;

}  // namespace

void RoomController::BindResident() {
    role = GetNode().Child(kResident).Get<Skeleton>();
    GetNode().Child(kResidentButton).Get<Button>().onClick.Add(this, &RoomController::RoleClick);
}

void RoomController::RoleAction() {
    // A tap's timer and a placement may both end up here, and only one stroll can run.
    mSequence.Kill();
    const float draw = Random().Float();
    if (draw < 0.5f) return MoveAction();
    role->PlayOnce(draw < 0.75f ? "idle1" : "idle2", this, [this] { RoleAction(); });
}

void RoomController::MoveAction() {
    Node& resident = role->GetNode();
    // The target is a position and not a step, so repeated strolls stay within 3.5 of the middle.
    // Going from 1 to -2 is a way of -3, which faces left and takes 6 seconds at a speed of 0.5.
    const float movex = Random().Float(-kFarthestStroll, kFarthestStroll);
    const float way = movex - resident.LocalPosition().x;
    Face(way > 0);
    role->Loop("face_walk");
    // Kept in the member so that a tap or a new item can stop the walk together with its closing
    // callback.
    mSequence = Sequence(this)
                    .Append(MoveLocalXTo(resident, movex, std::abs(way) / speed).SetEase(Ease::Linear))
                    .AppendCallback([this] { RoleAction(); });
}

// The canvas is turned back, so that its texts never read mirrored.
void RoomController::Face(bool right) {
    // The canvas is a child of the resident, so the signs multiply: facing left gives -1 times
    // -0.02, which is a positive 0.02 again.
    role->GetNode().scale.x = right ? 1 : -1;
    GetNode().Child(kResidentCanvas).scale.x = right ? kCanvasScale : -kCanvasScale;
}

void RoomController::Admire(const Node& item) {
    // Stops the walk first, or it would carry the resident on while the clip plays. An item at the
    // same x counts as being to the right.
    mSequence.Kill();
    Face(role->GetNode().LocalPosition().x <= item.LocalPosition().x);
    AudioManager::Inst().PlaySound(Sound::kCanNew);
    role->PlayOnce("unlock", this, [this] { RoleAction(); });
}

// Stops the walk, plays the tap clip and goes back to RoleAction after 1.5 seconds. The button is
// off for that time, so taps cannot pile up timers.
void RoomController::RoleClick() {
    mSequence.Kill();
    auto& button = GetNode().Child(kResidentButton).Get<Button>();
    button.interactable = false;
    role->PlayOnce("tap");
    After(this, kTapSeconds, [this, &button] {
        RoleAction();
        button.interactable = true;
    });
    // The heart must be idle as well, so a tap while its last animation still plays leads to Chat
    // instead of a second reward.
    GameManager::Inst().GetRoomCount() >= 1 && heart->AnimationName() == "idle" ? GiveHeart() : Chat();
}

void RoomController::GiveHeart() {
    const DataAsset& data = DataAsset::Instance();
    GameManager::Inst().SetRoomCount(-1);
    // An island whose special is 1 gives a factor of 3, so the reward is three times eHeart.
    const int factor = data.IslandList.at(RoomIndex).special + kBaseHeartFactor;
    const CoinType reward = GameManager::Mul(data.eHeart, static_cast<float>(factor));
    Node& amount = GetNode().Child(kHeartAmount);
    amount.Child(0).Get<Text>().text = GameManager::CoinTypetToString(reward);
    amount.Get<ClipPlayer>().Play();
    EarnHearts(reward);

    heart->PlayOnce("tap", this, [this] {
        // The count is read when the clip ends, so a heart that has come in meanwhile keeps it
        // idling. With none left it plays out and is cleared, which also fails the idle test in
        // RoleClick.
        if (GameManager::Inst().GetRoomCount() != 0) return heart->Loop("idle");
        heart->PlayOnce("out", this, [this] { heart->ClearAnimation(); });
    });
}

void RoomController::Chat() {
    Node& bubble = GetNode().Child(kChatBubble);
    // The count rises only while no bubble is up. It starts at 4, so the first such tap speaks and
    // resets it to 0; the next four are silent and the fifth speaks.
    if (bubble.Active() || count++ < kTapsBetweenLines) return;
    count = 0;
    bubble.SetActive(true);
    const int line = Random().Int(kFirstLine, kLastLine + 1);
    bubble.Child(0).Get<Text>().text = LangManager::Inst().GetText(fmt::format("Dia{}", line));
    After(bubble, kLineSeconds, [&bubble] { bubble.SetActive(false); });
}

}  // namespace Game
