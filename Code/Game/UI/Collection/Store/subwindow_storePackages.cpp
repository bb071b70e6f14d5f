// subwindow_store: the packages, and the panels that describe and sell them.
#include <array>
#include <optional>

#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Products.h"
#include "Game/Managers/NativeBridge.h"
#include "Game/UI/Collection/Store/subwindow_store.h"

namespace Game {

using namespace Framework;

namespace {

// The paths are the same in both panels, which lets InitPackages() wire them in one loop.
constexpr ChildPath kPanelClose{0, 1};
constexpr ChildPath kPanelBuy{0, 2};
constexpr float kFirstRowHeight = 230, kRowHeight = 240;

struct Line {
    const char* text = nullptr;
    const char* icon = nullptr;
};

// The table below fills the members by position, so their order matters. Those with defaults come
// last, and a row may leave them out; package 1 has to write {} for special to reach its paidSlot.
// The panel shows diamondsText while the payment asks for diamonds, so the two must be changed
// together.
struct Package {
    const char* title;
    const char* price;
    int diamonds;
    const char* diamondsText;
    Line vouchers, extra;
    Line special = {};                 // the packages that have one use the larger panel
    std::optional<int> paidSlot = {};  // for those that are sold once
    int rewardIndex = 0;               // the unlocks that it waits for
};

constexpr const char* kCoinVoucher = "image/token/g1";
constexpr const char* kHeartVoucher = "image/token/h1";
constexpr const char* kClock = "image/token/colock";

// clang-format off
constexpr std::array<Package, Product::kPackageCount> kPackages{{
    {"UI153", "$0.99", 300, "UI162", {"UI166", kCoinVoucher}, {"UI171", kClock}, {}, PaidSlot::kPackage1},
    {"UI154", "$4.99", 600, "UI163", {"UI166", kCoinVoucher}, {"UI169", kHeartVoucher}},
    {"UI156", "$9.99", 2000, "UI164", {"UI170", kHeartVoucher}, {"UI173", "image/token/h"},
     {"UI159", "image/package/tinyman"}, PaidSlot::kPackage3},
    {"UI157", "$9.99", 2000, "UI164", {"UI167", kCoinVoucher}, {"UI173", "image/token/g"},
     {"UI160", "image/package/egg"}, PaidSlot::kPackage4, UnlockStage::kInsectIsland + 1},
    {"UI158", "$19.99", 4000, "UI165", {"UI168", kCoinVoucher}, {"UI172", kClock},
     {"UI161", "image/package/fish_ship"}, PaidSlot::kPackage5, UnlockStage::kAirship + 1},
}};
// clang-format on

bool IsOnSale(const Package& offer) {
    // Without a paidSlot a package counts as unsold however often it is bought.
    const bool sold = offer.paidSlot && CardsData::Instance().ispaid.at(*offer.paidSlot);
    return !sold && DataAsset::Instance().RewardIndex >= offer.rewardIndex;
}

}  // namespace

void subwindow_store::InitPackages() {
    // Rows count from 0 and package numbers from 1: row 2 opens package 3.
    for (int row = 0; row < Product::kPackageCount; ++row)
        OnTap(content->Child(row), [this, row] { ShowPackage(row + 1); });
    for (Node* panel : {pwindow.Get(), swindow.Get()}) {
        OnTap(panel->Child(kPanelClose), [panel] { panel->SetActive(false); });
        OnTap(panel->Child(kPanelBuy), [this] { BuyPackage(); });
    }
}

void subwindow_store::RefreshPackages() {
    // Starts at 230 - 240 = -10, so that one visible row gives 230 and five give 1190. Package 2
    // has no paidSlot and waits for no unlock, so a row is there to count.
    float height = kFirstRowHeight - kRowHeight;
    for (int row = 0; row < Product::kPackageCount; ++row) {
        const bool onSale = IsOnSale(kPackages[row]);
        // Rows are hidden, not removed, so that the index of a row keeps matching its package.
        content->Child(row).SetActive(onSale);
        if (onSale) height += kRowHeight;
    }
    content->size = {0, height};
    Gold->SetActive(false);
    Heart->SetActive(false);
}

void subwindow_store::ShowPackage(int number) {
    // Both panels share BuyPackage(), which learns from this what is being bought.
    packageid = number;
    const Package& offer = kPackages.at(number - 1);
    const std::string picture = "image/package/" + std::to_string(number);
    const auto show = [this](std::string StoreProps::*member, const std::string& value) { Props->Set(member, value); };
    if (offer.special.text) {
        show(&StoreProps::sicon, picture);
        show(&StoreProps::stitle, offer.title);
        show(&StoreProps::sline0, offer.special.text);
        show(&StoreProps::sicon0, offer.special.icon);
        show(&StoreProps::sline1, offer.diamondsText);
        show(&StoreProps::sline2, offer.vouchers.text);
        show(&StoreProps::sicon2, offer.vouchers.icon);
        show(&StoreProps::sline3, offer.extra.text);
        show(&StoreProps::sicon3, offer.extra.icon);
        show(&StoreProps::srice, offer.price);
    } else {
        show(&StoreProps::picon, picture);
        show(&StoreProps::ptitle, offer.title);
        show(&StoreProps::pline1, offer.diamondsText);
        show(&StoreProps::pline2, offer.vouchers.text);
        show(&StoreProps::picon2, offer.vouchers.icon);
        show(&StoreProps::pline3, offer.extra.text);
        show(&StoreProps::picon3, offer.extra.icon);
        show(&StoreProps::price, offer.price);
    }
    // The texts are passed on before the panel is activated, so that it doesn't come up with the
    // package shown before.
    SetProps();
    (offer.special.text ? swindow : pwindow)->SetActive(true);
}

void subwindow_store::BuyPackage() {
    // Depends on ShowPackage() having run, as packageid starts at 0 and has no package then. The
    // buy buttons sit in the panels that it opens. Package 3 reads entry 2 and asks for 2000
    // diamonds.
    NativeBridge::RequestPayment(Product::Package(packageid), kPackages.at(packageid - 1).diamonds);
}

}  // namespace Game
