/*
 * Takes a reward creature through its round: hidden at orginpos, flying in to idlepos, waiting for
 * a tap, and flying out to endpos. Hide sets the hidden state, NextReward waits for the saved
 * cooldown and then calls OnVisible, and OnDisVisible ends in Hide again. The bee leaves that
 * circle: it has no cooldown of its own and comes back when the game regains focus after a long
 * enough absence. The flights share one Sequence, so starting one or hiding ends the flight before
 * it.
 */
#include "Game/World/Rewards/AwardController.h"

#include <algorithm>
#include <array>

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/Particles.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/Settings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/AppSettings.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/Shared/Purse.h"

namespace Game {

using namespace Framework;

namespace {

// In the order of AwardController::Kind.
constexpr std::array<std::string_view, 4> kNames{"ladybird", "butterfly", "gragonfly", "bee"};

constexpr ChildPath kButton{0, 0};
constexpr ChildPath kLabel{0, 1};
constexpr ChildPath kLabelText{0, 1, 0};
constexpr ChildPath kHint{0, 2};
constexpr ChildPath kParticles{1};
constexpr ChildPath kMarker{2};

constexpr float kFlightSeconds = 4, kFadeSeconds = 2, kLandingAt = 2.4f, kCameraSeconds = 0.5f;
constexpr float kCameraLead = 2;  // it comes in from the right, so the camera waits for it further left
constexpr int kFirstLadybirdWait = 4, kLadybirdCooldown = 180, kAdCooldown = 10;
constexpr int kMinutesThatBringTheBee = 4;

constexpr CoinType kFirstGift{1, 1};
constexpr float kGiftBaseSeconds = 100;
constexpr int kLadybirdRate = 1;

}  // namespace

// The countdown gets a function instead of a reference, because kind_ still has its default here
// and Load sets it later. The counter is chosen anew at each call.
AwardController::AwardController() : time(this, [this]() -> int& { return SavedCooldown(); }) {}

void AwardController::Load(Settings& settings) {
    settings.Read("orginpos", orginpos);
    settings.Read("idlepos", idlepos);
    settings.Read("endpos", endpos);
    const auto name = std::ranges::find(kNames, GetNode().name);
    if (settings.Expect("name", name != kNames.end(), "is not that of a reward creature")) {
        // The position in kNames becomes the Kind: "butterfly" stands at index 1, which is
        // kButterfly.
        kind_ = static_cast<Kind>(name - kNames.begin());
    }
}

void AwardController::OnInit() {
    // OnInit may run again, and this keeps the click handler from being added twice.
    if (!skeletonAnimation) {
        skeletonAnimation = GetNode().Get<Skeleton>();
        GetNode().Child(kButton).Get<Button>().onClick.Add(this, &AwardController::onClick);
    }
    const DataAsset& data = DataAsset::Instance();
    // The bee returns before any use of the cooldown, since SavedCooldown would hand it the
    // ladybird's counter.
    if (kind_ == Kind::kBee) {
        if (data.OfflineTime.time == 0) Hide();
        return;
    }
    // Until the ladybird has been tapped for the first time, an expired cooldown becomes a short
    // wait, so that it flies in instead of already being there.
    if (kind_ == Kind::kLadybird && !data.LadyBird && time.Left() == 0) SavedCooldown() = kFirstLadybirdWait;
    if (time.Left() == 0) return ShowMarker(true);
    Hide();
    NextReward();
}

void AwardController::Hide() {
    // The flight has to end first, or it would go on moving and fading the node that is being
    // reset here.
    Sequence.Kill();
    away_ = true;
    GetNode().SetLocalPosition(orginpos);
    SetAlpha(0);
    ShowMarker(false);
    GetNode().Child(kButton).SetActive(false);
    GetNode().Child(kHint).SetActive(false);
    skeletonAnimation->Loop("fly");
}

void AwardController::NextReward() {
    time.Start([this] { OnVisible(); });
}

void AwardController::OnVisible() {
    away_ = false;
    ShowMarker(true);
    // Until the first ladybird gift is taken, the camera goes to an arriving creature. For one at
    // x = 5 it aims at x = 3.
    if (!DataAsset::Instance().LadyBird) {
        const Vec3 here = GetNode().Position();
        GameManager::Inst().CameraMotion({here.x - kCameraLead, here.y, GameManager::kCloseUpDepth}, kCameraSeconds);
    }
    // The fade runs from 0 to 2 seconds and the move from 0 to 4. The landing clip starts at 2.4,
    // still in the air, and the button appears only when the whole flight is over.
    NewSequence()
        .Append(Fade(1))
        .Insert(0, MoveLocalTo(GetNode(), idlepos, kFlightSeconds))
        .InsertCallback(kLandingAt, [this] { skeletonAnimation->PlayOnce("fly_to_static"); })
        .OnComplete([this] {
            skeletonAnimation->Loop("static");
            GetNode().Child(kButton).SetActive(true);
            GetNode().Child(kHint).SetActive(!DataAsset::Instance().LadyBird);
        });
    AudioManager::Inst().PlaySound(kind_ == Kind::kButterfly ? Sound::kSoundtrack2 : Sound::kSoundtrack1);
}

void AwardController::onClick() {
    if (kind_ == Kind::kLadybird) {
        GiveLadybirdGift();
    } else if (kind_ == Kind::kBee) {
        LoadAndSend(Win_Offline, Msg_OfflineReward, &GetNode());
    } else {
        LoadAndSend(Win_Reward, Msg_Reward, &GetNode());
    }
}

void AwardController::GiveLadybirdGift() {
    DataAsset& data = DataAsset::Instance();
    // The cooldown is saved at the tap, before the flight out, but its countdown starts only after
    // that flight.
    SavedCooldown() = kLadybirdCooldown;
    AnalysicManager::Inst().Event_Ca(AppSettings::Instance().tokens.ladybirdTap);

    // The flag is set and its old value read in one step, so only the first tap gives the fixed
    // gift.
    const bool first = !std::exchange(data.LadyBird, true);
    // With a population of 50 and both rates at 1, this makes 50 + 50 + 100 = 200 seconds, so the
    // gift is 200 times SecCoin.
    const float seconds = (data.Population + data.Population + kGiftBaseSeconds) * data.GiftRate *
                          GameManager::GetInsectRate(kLadybirdRate);
    const CoinType gift = first ? kFirstGift : GameManager::Mul(data.SecCoin, seconds);
    OnDisVisible(gift);
    GainCoins(gift);
    if (first) {
        AnalysicManager::Inst().Event_FireBase("inscene", "点击瓢虫", "ladybird", 0, 0,
                                               "coin:" + GameManager::CoinTypetToString(gift));
    }
}

void AwardController::OnDisVisible(CoinType num) {
    Node& node = GetNode();
    away_ = true;
    // Without its button the creature cannot be tapped a second time on its way out.
    node.Child(kButton).SetActive(false);
    node.Child(kHint).SetActive(false);
    node.Child(kParticles).Get<Particles>().Play();
    if (kind_ != Kind::kBee) {
        node.Child(kLabelText).Get<Text>().text = GameManager::CoinTypetToString(num);
        node.Child(kLabel).Get<ClipPlayer>().Play();
    }
    skeletonAnimation->Loop("fly");
    NewSequence()
        .Append(MoveLocalTo(node, endpos, kFlightSeconds))
        .Insert(kFlightSeconds - kFadeSeconds, Fade(0))
        .OnComplete([this] {
            Hide();
            // The next round starts only once the creature is hidden. The bee waits for OnFocus
            // instead.
            if (kind_ != Kind::kBee) NextReward();
        });
    // The ladybird has set its cooldown at the tap, and the bee has none, so only the two with an
    // advertisement set theirs here.
    if (OffersAd()) SavedCooldown() = kAdCooldown;
    if (kind_ != Kind::kButterfly) AudioManager::Inst().PlaySound(Sound::kGold2);
}

// The world root, above this node, has counted the time away by now.
void AwardController::OnFocus(bool focused) {
    if (kind_ != Kind::kBee) return;
    if (!focused) return Send(Win_Offline, Msg_OfflineClose);
    const DataAsset::TypeOffline offline = DataAsset::Instance().OfflineTime;
    // A bee that is arriving or already resting is left alone. One that is away comes back after 4
    // minutes or more.
    if (away_ && offline.time >= kMinutesThatBringTheBee) {
        Hide();  // it may still be on its way out
        OnVisible();
    }
    // When the time away has reached its maximum, the offline window opens without a tap.
    if (offline.time == offline.maxtime) onClick();
}

int& AwardController::SavedCooldown() const {
    DataAsset& data = DataAsset::Instance();
    if (kind_ == Kind::kButterfly) return data.ButterflyTime;
    return kind_ == Kind::kDragonfly ? data.DragonflyTime : data.LadybirdTime;
}

// The bee can be sent away while it still arrives, so a flight ends the one before it.
Tween AwardController::NewSequence() {
    Sequence.Kill();
    return Sequence = Engine::Sequence(this);
}

Tween AwardController::Fade(float alpha) {
    // The fade starts from the present alpha, so one that replaces an unfinished fade does not
    // jump.
    return TweenTo(
        this, [this] { return skeletonAnimation->color.a; }, [this](float now) { SetAlpha(now); }, alpha, kFadeSeconds);
}

void AwardController::SetAlpha(float alpha) {
    skeletonAnimation->color.a = alpha;
    // The marker is a node of its own, so it has to be given the same alpha as the skeleton.
    if (OffersAd()) GetNode().Child(kMarker).opacity = alpha;
}

void AwardController::ShowMarker(bool shown) {
    if (OffersAd()) GetNode().Child(kMarker).SetActive(shown);
}

}  // namespace Game
