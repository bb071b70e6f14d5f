/*
 * Ties a tool shop's view to its properties and runs the purchase panel, which prices a chosen
 * quantity of one tool. Describe names the node behind each property, and Init fills in the
 * actions that the buttons call. Opening the panel looks up the row for SelectId and stores its
 * unit price; from then on every change of quantity goes through SetQuantity, which derives both
 * texts. The tabs and the panel take turns on the screen.
 */
#include "Game/UI/Collection/Insects/subwindow_pettool.h"

#include <algorithm>

#include "Engine/UI/Toggle.h"
#include "Game/Data/InsectFacts.h"
#include "Game/Data/Rows.h"

namespace Game {

using namespace Framework;

namespace {

constexpr int kMostAtOnce = 10;
constexpr int kEggCare = 0;

}  // namespace

void PettoolProps::Describe(Bindings<PettoolProps>& bind) {
    bind.Contents<Component_PetItem>("CotentList", &PettoolProps::CotentList, "bg/ScrollView");
    bind.Click("use", &PettoolProps::use, "bg/btn/use");
    bind.Interactable("useinteractable", &PettoolProps::useinteractable, "bg/btn/use");
    bind.Click("buywindow", &PettoolProps::buywindow, "bg/btn/buy");
    bind.Interactable("buyinteractable", &PettoolProps::buyinteractable, "bg/btn/buy");
    bind.Show("ShowShop", &PettoolProps::ShowShop, "shop");
    bind.Click("close", &PettoolProps::close, "shop/close");
    bind.Sprite("icon", &PettoolProps::icon, "shop/item/icon");
    bind.Text("num", &PettoolProps::num, "shop/item/numbg/num");
    bind.Text("cost", &PettoolProps::cost, "shop/info/cost");
    bind.Click("Add", &PettoolProps::Add, "shop/item/add");
    bind.Click("sub", &PettoolProps::sub, "shop/item/sub");
    bind.Click("buy", &PettoolProps::buy, "shop/buy");
}

void subwindow_pettool::Init() {
    CloseBt->onClick.Add(this, &subwindow_pettool::Close);
    for (int type = 0; type < toggle->ChildCount(); ++type) {
        toggle->Child(type).Get<Toggle>().onValueChanged.Add(this, [this, type](bool on) { onValueChanged(on, type); });
    }
    Props->Set(&PettoolProps::buy, [this] { ShopBuy(); });
    Props->Set(&PettoolProps::Add, [this] { ShopAdd(); });
    Props->Set(&PettoolProps::sub, [this] { ShopSub(); });
    Props->Set(&PettoolProps::use, [this] { UseClick(); });
    Props->Set(&PettoolProps::buywindow, [this] { BuyWindowOpen(); });
    Props->Set(&PettoolProps::close, [this] { BuyWindowClose(); });
    SetProps();
}

void subwindow_pettool::Open(int type) {
    for (int category = 0; category < toggle->ChildCount(); ++category) {
        Node& tab = toggle->Child(category);
        tab.Get<Toggle>().SetOn(category == type);
        // Type 0 shows only tab 0; type 1 or 2 hides tab 0 and shows the rest, so the tabs for
        // care and training never appear together.
        tab.SetActive((category == kEggCare) == (type == kEggCare));
    }
    Open();
}

void subwindow_pettool::Close() {
    AWindow::Close();
    SelectType = kNothing;
    Props->Set(&PettoolProps::useinteractable, false);
    Props->Set(&PettoolProps::buyinteractable, false);
    // Also passes on the two changes above, through the SetProps in ShowPurchasePanel.
    BuyWindowClose();
}

void subwindow_pettool::BuyWindowOpen() {
    const auto row = Data::FindRow<Data::Pettools>(SelectId);
    // Without a row for SelectId the panel is not opened and the old price stands.
    if (!row) return;
    cost = static_cast<int>(row->Price);
    Props->Set(&PettoolProps::icon, Insects::ToolPicturePath(static_cast<int>(row->Icon)));
    // Needs cost to be set first, as the total is worked out in there.
    SetQuantity(1);
    ShowPurchasePanel(true);
}

void subwindow_pettool::BuyWindowClose() { ShowPurchasePanel(false); }

void subwindow_pettool::SetQuantity(int quantity) {
    // A step past either end has no effect: adding at 10 stays at 10. At a unit price of 30, a
    // quantity of 3 shows 90.
    buynum = std::clamp(quantity, 1, kMostAtOnce);
    Props->Set(&PettoolProps::num, std::to_string(buynum));
    Props->Set(&PettoolProps::cost, std::to_string(buynum * cost));
    SetProps();
}

void subwindow_pettool::ShowPurchasePanel(bool shown) {
    toggle->SetActive(!shown);
    Props->Set(&PettoolProps::ShowShop, shown);
    SetProps();
}

}  // namespace Game
