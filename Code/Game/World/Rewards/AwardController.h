// A creature that flies to the first island with a gift, waits to be tapped, and leaves until its cooldown has passed.
// The node's name says which of the four it is.
#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Tween/Tween.h"
#include "Game/Data/CoinType.h"
#include "Game/World/Shared/SavedCountdown.h"

namespace Engine {
class Skeleton;
}

namespace Game {

class AwardController : public Engine::Behaviour {
public:
    // The ladybird pays coins at once, the butterfly and the dragonfly offer hearts and coins for an advertisement, and
    // the bee stands for the offline reward.
    enum class Kind { kLadybird, kButterfly, kDragonfly, kBee };

    AwardController();

    Kind GetKind() const { return kind_; }
    // Starts, or starts again, from the saved state.
    void OnInit();
    // Shows what it gave, and flies out.
    void OnDisVisible(CoinType num);

    void Load(Engine::Settings& settings) override;

private:
    void OnFocus(bool focused) override;
    void Hide();
    void NextReward();
    void OnVisible();
    void onClick();
    void GiveLadybirdGift();

    bool OffersAd() const { return kind_ == Kind::kButterfly || kind_ == Kind::kDragonfly; }
    int& SavedCooldown() const;
    Engine::Tween NewSequence();
    Engine::Tween Fade(float alpha);
    void SetAlpha(float alpha);
    void ShowMarker(bool shown);

    Engine::Vec3 orginpos, idlepos, endpos;  // where it waits hidden, rests, and leaves to
    Engine::Handle<Engine::Skeleton> skeletonAnimation;
    Engine::Tween Sequence;  // the flight in or out
    SavedCountdown time;
    Kind kind_ = Kind::kBee;
    bool away_ = false;  // it is leaving or has left
};

}  // namespace Game
