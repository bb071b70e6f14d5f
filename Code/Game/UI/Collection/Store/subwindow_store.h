// The store. One tab sells packages; the other diamonds, and time vouchers for those. It only asks for payments: the
// world root grants them, and says so with Msg_Store.
#pragma once

#include <string>

#include "Engine/UI/Toggle.h"
#include "Game/UI/Collection/Store/StoreProps.h"
#include "Game/UI/Shared/Popup.h"

namespace Game {

class subwindow_store : public Popup<StoreProps> {
public:
    void Init() override;
    void Open() override;
    void Closed() override;

private:
    using NodeField = Framework::Field<Engine::Node>;

    // --- The tabs, the diamond packs and the advertisement (subwindow_store.cpp).
    void RegisterActions() override;
    void OnTap(const Engine::Node& button, Engine::Action action);
    void SwitchTab(bool toPackages);
    void RefreshItems();
    void BuyPack(int pack);
    void OnCloseShop();
    void onAdCallBack(const std::string& placement);

    // --- The packages (subwindow_storePackages.cpp).
    void InitPackages();
    void RefreshPackages();
    void ShowPackage(int number);
    void BuyPackage();

    // --- The vouchers (subwindow_storeVouchers.cpp).
    void InitVouchers();
    void RefreshVouchers();
    void ShowVoucher(bool coins, int price, int hours);
    void RedeemVoucher();
    void CloseVoucher();
    Engine::Node& VoucherButton(bool coins, int hours) const;

    Framework::Field<Engine::Toggle> toggle{this, "BG/togglegroup/package"};
    Framework::Field<Engine::Toggle> toggle1{this, "BG/togglegroup/item"};
    NodeField package{this, "BG/package"};
    NodeField Item{this, "BG/Item"};
    NodeField content{this, "BG/package/Viewport/Content"};
    NodeField item{this, "BG/Item/Viewport/Content"};
    NodeField wticket{this, "TicketWindow"};
    NodeField pwindow{this, "PackageWindow"};
    NodeField swindow{this, "SpecialWindow"};
    NodeField Diamond{this, "BG/diamond"};
    NodeField Gold{this, "BG/Item/Viewport/Content/gold"};
    NodeField Heart{this, "BG/Item/Viewport/Content/heart"};

    int packageid = 0;  // the package whose panel was opened last
    // The open voucher: whether it is for coins, its price in diamonds, its hours, and whether a token pays for it.
    bool isGold = false;
    int dnum = 0;
    int deta = 0;
    bool isUse = false;
};

}  // namespace Game
