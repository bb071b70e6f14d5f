/*
 * Shows what the banked minutes are worth and pays them out, plainly for the collect button or
 * doubled after an advertisement. onOfflineClick remembers the bee that was tapped and fills the
 * window; GetClick and AdCallback both close it and end in Pay. The minutes live in
 * DataAsset::OfflineTime, and Pay sets them to zero.
 */
#include "Game/UI/Screens/Rewards/subwindow_offline.h"

#include <fmt/core.h>

#include "Game/Data/AppSettings.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/World/Rewards/AwardController.h"
#include "Game/World/Shared/Purse.h"

namespace Game {

using namespace Framework;

namespace {

// What a minute away is worth, in seconds of income and in heart taps.
constexpr float kIncomeSecondsPerMinute = 30, kHeartsPerMinute = 3;
// Factors on the minutes, so they raise coins and hearts alike.
constexpr int kPlain = 1, kAfterAd = 2;

struct Amounts {
    CoinType coins, hearts;
};

// Ten minutes give 10 * 30 = 300 times SecCoin and 10 * 3 = 30 times eHeart; with kAfterAd these
// become 600 and 60. Reads the minutes without using them up, so it serves the preview as well as
// the payment.
Amounts BankedReward(int times) {
    const DataAsset& data = DataAsset::Instance();
    const float minutes = static_cast<float>(data.OfflineTime.time) * static_cast<float>(times);
    return {GameManager::Mul(data.SecCoin, minutes * kIncomeSecondsPerMinute),
            GameManager::Mul(data.eHeart, minutes * kHeartsPerMinute)};
}

}  // namespace

void OfflineProps::Describe(Bindings<OfflineProps>& bind) {
    bind.Text("cnum", &OfflineProps::cnum, "BG/screen/cnum");
    bind.Text("hnum", &OfflineProps::hnum, "BG/screen/hnum");
    bind.Text("time", &OfflineProps::time, "BG/Progress/num");
    bind.Slider("fillamount", &OfflineProps::fillamount, "BG/Progress");
}

subwindow_offline::subwindow_offline()
    : AdPopup({AdPlacement::kOfflineReward, AppSettings::Instance().tokens.rewardAdClick, "BG/Ad", "BG/Title/close"}) {}

void subwindow_offline::RegisterActions() {
    On(Msg_OfflineReward, &subwindow_offline::onOfflineClick);
    On(Msg_OfflineClose, &subwindow_offline::onOfflineClose);
    OnAd(&subwindow_offline::AdCallback);
}

void subwindow_offline::Init() {
    AdPopup::Init();
    collect->onClick.Add(this, &subwindow_offline::GetClick);
}

// Does nothing while GetChatGuid holds. The amounts shown are the plain ones, without the
// doubling.
void subwindow_offline::onOfflineClick(Node* bee) {
    if (GameManager::Inst().GetChatGuid()) return;
    reward = bee;
    const Amounts offer = BankedReward(kPlain);
    // The names are bound by position, so they depend on the order of the fields in OfflineTime:
    // the minutes, then the cap.
    const auto [minutes, cap] = DataAsset::Instance().OfflineTime;
    Props->cnum = GameManager::CoinTypetToString(offer.coins);
    Props->hnum = GameManager::CoinTypetToString(offer.hearts);
    Props->time = fmt::format("{}/{}", minutes, cap);
    // With 30 minutes of 120 the bar stands at 0.25.
    Props->fillamount = static_cast<float>(minutes) / static_cast<float>(cap);
    Props->SetAllPropertyChanged();
    SetProps();
    Open();
}

void subwindow_offline::onOfflineClose() {
    // The message may come when the window isn't open, and then there is nothing to close.
    if (IsOpen) Closed();
}

void subwindow_offline::GetClick() {
    Closed();
    // Sent before Pay, which zeroes the minutes that are reported here.
    AnalysicManager::Inst().Event_FireBase("offline_window", "离线奖励", "getOfflineRewardTime",
                                           DataAsset::Instance().OfflineTime.time, 0,
                                           fmt::format("coin:{},heart:{}", Props->cnum, Props->hnum));
    Pay(kPlain);
}

// The window need not be open any more: an advertisement can take the focus, and that closes it.
void subwindow_offline::AdCallback() {
    if (!reward) return;  // the result waited for this window to be loaded
    Closed();
    AnalysicManager::Inst().Event_Ca(AppSettings::Instance().tokens.offlineAdReward);
    Pay(kAfterAd);
}

// `reward` must be set, as its controller is called at the end. The amounts are worked out anew
// from the current minutes, not taken from the window's text, and before the minutes are cleared.
// Clearing them makes a second payment worth nothing until new minutes are banked.
void subwindow_offline::Pay(int times) {
    const Amounts paid = BankedReward(times);
    GainCoins(paid.coins);
    GainHearts(paid.hearts);
    DataAsset::Instance().OfflineTime.time = 0;
    reward->Get<AwardController>().OnDisVisible(paid.coins);
}

}  // namespace Game
