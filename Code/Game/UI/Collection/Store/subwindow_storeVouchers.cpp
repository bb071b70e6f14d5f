// subwindow_store: the time vouchers, which pay hours of coins or hearts at once, for diamonds or a free token.
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "Engine/UI/Text.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/AppSettings.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Saves.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/LangManager.h"
#include "Game/UI/Collection/Store/subwindow_store.h"
#include "Game/UI/Shared/Effects.h"
#include "Game/World/Shared/Purse.h"

namespace Game {

using namespace Framework;

namespace {

// One offer on sale: the hours of income it pays at once and its price in diamonds.
struct Voucher {
    int hours, price;
};

// The buttons of the coin vouchers come first, in this order, and then those of the heart vouchers.
constexpr std::array<Voucher, 3> kVouchers{{{1, 50}, {3, 140}, {6, 260}}};
// The one length that a token can buy. It must stay in kVouchers, because RefreshVouchers looks up
// the button by it.
constexpr int kTokenHours = 1;
constexpr int kSecondsPerHour = 3600;

// In the item list, and on the buttons that take a token.
constexpr int kVoucherGroup = 1;
// The paths go by child position, so reordering the children of a button breaks them. The count
// lies inside the badge and is hidden along with it.
constexpr ChildPath kPriceLabel{1}, kTokenBadge{3}, kTokenCount{3, 0}, kFreeMark{4};
// In the dialog.
constexpr ChildPath kClose{0, 1}, kCoinIcon{0, 5, 0}, kHeartIcon{0, 5, 1}, kAmount{0, 5, 2}, kConfirm{0, 6};

// Returns a reference into the save state, so that RedeemVoucher can take a token with a plain
// decrement.
int& Tokens(bool coins) { return coins ? CardsData::Instance().goldtoken : CardsData::Instance().hearttoken; }

// Income per second times the seconds in the given hours: at 2 coins a second, 3 hours are 10800
// seconds and pay 21600. It reads the current rate at each call, once for the dialog and again for
// the payment.
CoinType Worth(bool coins, int hours) {
    const DataAsset& data = DataAsset::Instance();
    return GameManager::Mul(coins ? data.SecCoin : data.eHeart, static_cast<float>(hours * kSecondsPerHour));
}

// Credits and reports the voucher but charges nothing; RedeemVoucher has to take the token or the
// diamonds first.
void Pay(bool coins, int hours) {
    const CoinType worth = Worth(coins, hours);
    coins ? GainCoins(worth) : GainHearts(worth);
    const AppSettings::Tokens& events = AppSettings::Instance().tokens;
    AnalysicManager& analytics = AnalysicManager::Inst();
    analytics.Event_Ca(coins ? events.coinVoucher : events.heartVoucher);
    analytics.Event_FireBase("store_window", coins ? "金币时光券" : "爱心时光券", std::to_string(hours), 0, 0,
                             (coins ? "coin:" : "heart:") + GameManager::CoinTypetToString(worth));
}

}  // namespace

// The place in kVouchers picks the button, and hearts are shifted by the table's size: 3 hours of
// hearts is position 1 + 3, child 4. The hours must be in the table, since an unknown length gives
// position 3, which for coins is the first heart button.
Node& subwindow_store::VoucherButton(bool coins, int hours) const {
    const auto position = std::ranges::find(kVouchers, hours, &Voucher::hours) - kVouchers.begin();
    return item->Child({kVoucherGroup, static_cast<int>(position + (coins ? 0 : std::ssize(kVouchers)))});
}

void subwindow_store::InitVouchers() {
    for (const bool coins : {true, false}) {
        for (const Voucher voucher : kVouchers) {
            OnTap(VoucherButton(coins, voucher.hours), [=, this] { ShowVoucher(coins, voucher.price, voucher.hours); });
        }
    }
    OnTap(wticket->Child(kClose), [this] { CloseVoucher(); });
    OnTap(wticket->Child(kConfirm), [this] { RedeemVoucher(); });
}

void subwindow_store::RefreshVouchers() {
    for (const bool coins : {true, false}) {
        const Node& button = VoucherButton(coins, kTokenHours);
        const bool free = Tokens(coins) > 0;
        button.Child(kPriceLabel).SetActive(!free);
        button.Child(kFreeMark).SetActive(free);
        button.Child(kTokenBadge).SetActive(free);
        button.Child(kTokenCount).Get<Text>().text = std::to_string(Tokens(coins));
    }
}

// Stores the offer in deta, isGold, dnum and isUse, which RedeemVoucher reads back on
// confirmation. It therefore has to run before each redemption.
void subwindow_store::ShowVoucher(bool coins, int price, int hours) {
    deta = hours;
    isGold = coins;
    dnum = price;
    // A token goes before diamonds, so a one-hour voucher can be confirmed even with no diamonds
    // at all.
    isUse = hours == kTokenHours && Tokens(coins) > 0;
    wticket->Child(kCoinIcon).SetActive(coins);
    wticket->Child(kHeartIcon).SetActive(!coins);
    wticket->Child(kAmount).Get<Text>().text = GameManager::CoinTypetToString(Worth(coins, hours));
    Props->Set(&StoreProps::Interactable, isUse || DataAsset::Instance().Diamond >= price);
    Props->Set(&StoreProps::cost, isUse ? "use" : std::to_string(price));
    Props->Set(&StoreProps::diashow, !isUse);
    // Three hours of coins give "image/token/g3", one hour of hearts "image/token/h1".
    Props->Set(&StoreProps::ticon, fmt::format("image/token/{}{}", coins ? 'g' : 'h', hours));
    Props->Set(&StoreProps::tip, fmt::format("{} {}", hours, LangManager::Inst().GetText("UI174")));
    SetProps();
    wticket->SetActive(true);
}

void subwindow_store::RedeemVoucher() {
    if (isUse) {
        --Tokens(isGold);
    } else {
        int& diamonds = DataAsset::Instance().Diamond;
        // The balance is checked again at the moment of payment. If it falls short, nothing is
        // charged and the dialog stays open.
        if (diamonds < dnum) return;
        diamonds -= dnum;
        Send(Win_Game, Msg_Diamond);
    }
    Pay(isGold, deta);
    // Only now, so that the files never hold a spent token without what it paid.
    if (isUse) SaveGame();

    Node& effect = isGold ? *Gold : *Heart;
    effect.SetPosition(VoucherButton(isGold, deta).Position());
    ReplayEffect(effect);
    CloseVoucher();
    AudioManager::Inst().PlaySound(Sound::kGold2);
}

// Clears isUse, so RedeemVoucher must be done with that flag before it calls this.
void subwindow_store::CloseVoucher() {
    isUse = false;
    wticket->SetActive(false);
    RefreshItems();
}

}  // namespace Game
