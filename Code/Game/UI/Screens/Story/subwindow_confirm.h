// Sells the three big unlocks for coins, in their order: the airship's repair, the insect island, the second island.
#pragma once

#include <string>

#include "Engine/UI/Button.h"
#include "Framework/UI/AWindow.h"
#include "Game/Data/CoinType.h"

namespace Game {

struct ConfirmProps : Framework::PropsOf<ConfirmProps> {
    bool button = false;
    std::string icon, title, des, gold;
    static void Describe(Framework::Bindings<ConfirmProps>& bind);
};

class subwindow_confirm : public Framework::AWindow<ConfirmProps> {
public:
    void Init() override;
    void Close() override;

private:
    void RegisterActions() override;
    void OpenMsg();
    void UnlockClick();
    void Closed();

    Framework::Field<Engine::Button> close_{this, "bg/close"};
    Framework::Field<Engine::Button> buy_{this, "bg/Button"};
    CoinType c;  // the price on offer
};

}  // namespace Game
