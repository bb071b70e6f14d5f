// The billboard's eight staged rewards, which are earned with buildings and claimed in order. The HUD keeps this window
// loaded, since it also tells the HUD and the billboard in the world when a stage can be claimed.
#pragma once

#include <string>

#include "Game/UI/Shared/Popup.h"

namespace Game {

struct BoardItemProps : Framework::PropsOf<BoardItemProps> {
    Engine::Color color;
    std::string icon, statu, title, need;
    bool shadow = false;
    static void Describe(Framework::Bindings<BoardItemProps>& bind);
};

struct Component_BoardItem : Framework::Component<BoardItemProps> {
    static constexpr Framework::ComponentAttribute kComponent{"UIPrefab/component/BoardItem"};
};

struct BillboardProps : Framework::PropsOf<BillboardProps> {
    Framework::PropsList<BoardItemProps> Boardlist;
    bool button = false;
    std::string icon, des;
    static void Describe(Framework::Bindings<BillboardProps>& bind);
};

class subwindow_billboard : public Popup<BillboardProps> {
public:
    void Init() override;

private:
    void RegisterActions() override;
    void BoardClick(bool open);
    void UnlockMsg();
    void ShowReward();
    void Claim();
    void DrawRows();
    void RefreshProgress();

    Framework::Field<Engine::Button> GetBt{this, "BG/Button"};
    Framework::Field<Engine::Node> Rewardwindow{this, "confirmwindow"};
    Framework::Field<Engine::Button> RewardBt{this, "confirmwindow/bg/Button"};
    Framework::Field<Engine::Node> reward{this, "BG/stages/reward"};
    Framework::Field<Engine::Node> num{this, "BG/stages/num"};
    Framework::Field<Engine::Node> progress{this, "BG/stages/unlockprogress"};
    Engine::Handle<Engine::Node> Billboard;  // in the world
};

}  // namespace Game
