// The dragonfly's coins or the butterfly's hearts for an advertisement, and diamonds for every sixth of those.
#pragma once

#include <string>

#include "Game/Data/CoinType.h"
#include "Game/UI/Shared/AdPopup.h"

namespace Game {

struct RewardProps : Framework::PropsOf<RewardProps> {
    std::string role, name;  // the creature's picture and title
    std::string coin, num;   // the bonus's currency and amount
    float fillamout = 0;     // the way to the diamonds
    std::string fnum;
    bool button = false;  // the diamonds can be claimed
    static void Describe(Framework::Bindings<RewardProps>& bind);
};

class subwindows_reward : public AdPopup<RewardProps> {
public:
    subwindows_reward();
    void Init() override;
    void Close() override;

private:
    void RegisterActions() override;
    void onRewardClick(Engine::Node* creature);
    void AdCallback();
    void RewardClick();
    void ShowProgress();

    Framework::Field<Engine::Button> claim{this, "BG/diabg/btn"};
    Framework::Field<Engine::Node> diamond{this, "BG/diamond"};
    Engine::Handle<Engine::Node> reward;  // the creature
    CoinType num;                         // its bonus, as of the opening
};

}  // namespace Game
