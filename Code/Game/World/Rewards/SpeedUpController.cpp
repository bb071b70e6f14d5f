/*
 * Moves the balloon between arriving, waiting for a tap, leaving and cooling down. OnVisible
 * brings it in and only then makes it tappable, OnDisVisible sends it out and saves the cooldown,
 * and NextReward hides it until the countdown calls OnVisible again. While travelling_ is set,
 * CreateMan does nothing.
 */
#include "Game/World/Rewards/SpeedUpController.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/UI/Button.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/DataAsset.h"

namespace Game {

using namespace Framework;

namespace {

constexpr ChildPath kTapArea{0};
constexpr ChildPath kButton{0, 0};
constexpr int kCooldownSeconds = 60;

int& SavedCooldown() { return DataAsset::Instance().SpeedUpTime; }

}  // namespace

SpeedUpController::SpeedUpController() : time(this, SavedCooldown) {}

void SpeedUpController::OnInit() {
    if (!skeletonAnimation) {
        skeletonAnimation = GetNode().Get<Skeleton>();
        GetNode().Child(kButton).Get<Button>().onClick.Add(this, &SpeedUpController::onClick);
    }
    SetTappable(false);
    if (time.Left() == 0) return OnVisible();
    // NextReward makes the balloon transparent right away, so this departure is not seen.
    skeletonAnimation->PlayOnce("out");
    NextReward();
}

void SpeedUpController::OnVisible() {
    travelling_ = true;
    skeletonAnimation->color.a = 1;
    skeletonAnimation->PlayOnce("in", this, [this] {
        travelling_ = false;
        skeletonAnimation->Loop("idle");
        SetTappable(true);
    });
}

void SpeedUpController::OnDisVisible() {
    travelling_ = true;
    SetTappable(false);
    skeletonAnimation->PlayOnce("out", this, [this] {
        // The 60 seconds count from the end of the departure, not from its start.
        SavedCooldown() = kCooldownSeconds;
        NextReward();
    });
}

void SpeedUpController::NextReward() {
    travelling_ = false;
    // An alpha of 0 is also how CreateMan knows that the balloon is away.
    skeletonAnimation->color.a = 0;
    time.Start([this] { OnVisible(); });
}

void SpeedUpController::CreateMan() {
    // Replacing the arrival or the departure would lose what follows it: the button, or the cooldown.
    if (travelling_) return;
    skeletonAnimation->PlayOnce("tinyman_born", this, [this] {
        // The alpha is read when the greeting ends, so the clip that follows fits the balloon's
        // state at that moment.
        if (skeletonAnimation->color.a != 0) {
            skeletonAnimation->Loop("idle");
        } else {
            skeletonAnimation->PlayOnce("out");
        }
    });
}

void SpeedUpController::onClick() { LoadAndSend(Win_Speedup, Msg_SpeedUp, &GetNode()); }

void SpeedUpController::SetTappable(bool tappable) { GetNode().Child(kTapArea).SetActive(tappable); }

}  // namespace Game
