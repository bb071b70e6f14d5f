// A shop for the insect keeper's tools, with a purchase panel that counts and prices. It sells nothing, and no window
// hosts it; its view is the template "UIPrefab/PettoolWindow".
#pragma once

#include <string>

#include "Engine/UI/Button.h"
#include "Framework/UI/AWindow.h"
#include "Game/UI/Collection/Insects/InsectProps.h"

namespace Game {

struct PettoolProps : Framework::PropsOf<PettoolProps> {
    Framework::PropsList<PetItemProps> CotentList;
    Engine::Action use, buywindow;
    bool useinteractable = false, buyinteractable = false;

    // The purchase panel.
    bool ShowShop = false;
    std::string icon, num, cost;
    Engine::Action close, Add, sub, buy;

    static void Describe(Framework::Bindings<PettoolProps>& bind);
};

struct PetData {
    int id = 0;
    int type = 0;
    int selectid = 0;
};

class subwindow_pettool : public Framework::AWindow<PettoolProps> {
public:
    static constexpr int kNothing = 1000;

    void Init() override;
    using AWindow::Open;
    // On the category 0 (care for eggs), or 1 or 2 (training).
    void Open(int type);
    void Close() override;

    int SelectType = kNothing;
    int SelectId = 0;  // a row of the Pettools table
    int SelectIndex = kNothing;

private:
    void BuyWindowOpen();
    void BuyWindowClose();
    void ShopAdd() { SetQuantity(buynum + 1); }
    void ShopSub() { SetQuantity(buynum - 1); }
    void SetQuantity(int quantity);
    void ShowPurchasePanel(bool shown);

    void ShopBuy() {}
    void UseClick() {}
    void onValueChanged(bool /*on*/, int /*type*/) {}

    int buynum = 1;
    int cost = 0;  // of one

    Framework::Field<Engine::Button> CloseBt{this, "bg/close"};
    Framework::Field<Engine::Node> toggle{this, "bg/togglegroup"};
};

}  // namespace Game
