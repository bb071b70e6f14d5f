// subwindow_store: the tabs, the diamond packs and the advertisement.
#include "Game/UI/Collection/Store/subwindow_store.h"

#include <array>

#include "Game/Data/AppSettings.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/Products.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/NativeBridge.h"
#include "Game/UI/Shared/DiamondOffer.h"
#include "Game/UI/Shared/Effects.h"
#include "Game/World/Shared/Purse.h"

namespace Game {

using namespace Framework;

namespace {

// Indexed by pack - 1, as packs count from 1: pack 1 gives 120.
constexpr std::array<int, Product::kDiamondPackCount> kPackDiamonds{120, 650, 1400, 3000, 4800};
constexpr int kFirstPurchaseFactor = 2;

// In the item list's group of packs the advertisement comes first, so that pack n is child n.
constexpr int kPacks = 0, kAdButton = 0, kFirstPurchaseBadge = 2;

// Pack 1 uses the slot kFirstDiamondPack itself. The return type is auto because OnCloseShop()
// assigns to the result: this needs at() to give a proxy object, as std::vector<bool> does, where
// a plain bool could be read but not written.
auto WasBought(int pack) { return CardsData::Instance().ispaid.at(PaidSlot::kFirstDiamondPack + pack - 1); }

Node& Badge(const Node& items, int pack) { return items.Child({kPacks, pack, kFirstPurchaseBadge}); }

}  // namespace

void subwindow_store::RegisterActions() {
    On(Msg_Ad, &subwindow_store::onAdCallBack);
    On(Msg_Store, &subwindow_store::OnCloseShop);
}

void subwindow_store::Init() {
    Popup::Init();
    toggle->onValueChanged.Add(this, &subwindow_store::SwitchTab);
    OnTap(item->Child({kPacks, kAdButton}),
          [] { NativeBridge::RequestAd(AdPlacement::kStore, {AppSettings::Instance().tokens.storeAdRequest}); });
    for (int pack = 1; pack <= Product::kDiamondPackCount; ++pack) {
        // The pack is captured by value, as the loop variable is gone by the time of a tap.
        OnTap(item->Child({kPacks, pack}), [this, pack] { BuyPack(pack); });
    }
    InitPackages();
    InitVouchers();
}

// The node must carry a Button component, since the handler is added to that.
void subwindow_store::OnTap(const Node& button, Action action) {
    button.Get<Button>().onClick.Add(this, std::move(action));
}

void subwindow_store::Open() {
    Popup::Open();
    RefreshPackages();
    NativeBridge::ReportStoreOpened();
}

// Goes back to the package tab, because Open() refreshes the packages and not the items. The
// panels and the diamond effect are hidden as well, so that they don't greet the next visit.
void subwindow_store::Closed() {
    Popup::Closed();
    toggle->SetOn(true);
    toggle1->SetOn(false);
    for (Node* part : {pwindow.Get(), swindow.Get(), Diamond.Get()}) part->SetActive(false);
}

void subwindow_store::SwitchTab(bool toPackages) {
    toPackages ? RefreshPackages() : RefreshItems();
    package->SetActive(toPackages);
    Item->SetActive(!toPackages);
}

void subwindow_store::RefreshItems() {
    NativeBridge::CheckAd(AdPlacement::kStore);
    // The badge marks a pack not bought yet. BuyPack() reads the badge and not the save, so it has
    // to be brought up to date before a pack can be tapped.
    for (int pack = 1; pack <= Product::kDiamondPackCount; ++pack) Badge(*item, pack).SetActive(!WasBought(pack));
    RefreshVouchers();
}

void subwindow_store::BuyPack(int pack) {
    // Pack 2 asks for 650 * 2 = 1300 diamonds while its badge shows, and for 650 afterwards.
    const int factor = Badge(*item, pack).Active() ? kFirstPurchaseFactor : 1;
    NativeBridge::RequestPayment(Product::DiamondPack(pack), kPackDiamonds.at(pack - 1) * factor);
}

// A bought package closes the store. A diamond pack leaves it open, records the purchase and
// removes the badge, so that the next purchase of that pack is no longer doubled.
void subwindow_store::OnCloseShop() {
    const std::string& product = GameManager::Inst().GetStu();
    if (Product::IsPackage(product)) return Closed();
    for (int pack = 1; pack <= Product::kDiamondPackCount; ++pack) {
        if (product != Product::DiamondPack(pack)) continue;
        WasBought(pack) = true;
        Badge(*item, pack).SetActive(false);
    }
}

void subwindow_store::onAdCallBack(const std::string& placement) {
    // The piggy bank listens to the same message, so each window answers to its own placement
    // alone.
    if (placement != AdPlacement::kStore) return;
    AnalysicManager::Inst().Event_Ca(AppSettings::Instance().tokens.storeAdReward);
    GainDiamonds(kAdDiamonds);
    Send(Win_Game, Msg_diabt);
    ReplayEffect(*Diamond);
}

}  // namespace Game
