/*
 * Shows what the bank holds, pays it out, and sells larger banks for diamonds. Msg_Piggy opens the
 * window, and ShowBank() copies the state of Bank() into Props, from where the bindings put it on
 * screen. Both payouts go through PullCoin(): one-fold on a tap, three-fold once an advertisement
 * is reported back by Msg_Ad. The level-up panel belongs to the same window and shares its Props.
 * Its tip node doubles as the record of whether the price can be paid, so FlashDia() has to run
 * before LevelUpClick() reads it.
 */
#include "Game/UI/Collection/Piggy/subwindow_piggy.h"

#include <fmt/core.h>

#include "Framework/UI/UIManager.h"
#include "Game/Data/AppSettings.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Limits.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/NativeBridge.h"
#include "Game/UI/Shared/DiamondOffer.h"
#include "Game/UI/Shared/LevelText.h"
#include "Game/World/Piggy/Bank.h"
#include "Game/World/Piggy/piggyController.h"

namespace Game {

using namespace Framework;

namespace {

constexpr int kAdFactor = 3;
// Added to Max by a level-up. LevelUpOpen() previews the same constant that LevelUpClick()
// applies, so the panel promises what the purchase gives.
constexpr int kRoomPerLevel = 10;
constexpr int kPercentPerLevel = 20;
constexpr int kBasePrice = 10, kPricePerLevel = 20;

// The price of leaving the current level: 10 + 20 * 1 = 30 at level 1, 50 at level 2.
int LevelUpPrice() { return kBasePrice + kPricePerLevel * Bank().Level; }
std::string PicturePath(int level) { return fmt::format("image/piggy/{}", level); }
// Level 1 is the base and reads 0%; level 3 gives (3 - 1) * 20 = 40%.
std::string RateText(int level) { return fmt::format("{}%", (level - 1) * kPercentPerLevel); }

void Report(const char* event, const char* key, const char* target) {
    AnalysicManager::Inst().Report(event, "subwindow_piggy", key, target);
}

}  // namespace

void PiggyProps::Describe(Bindings<PiggyProps>& bind) {
    bind.Sprite("icon", &PiggyProps::icon, "BG/Title/rolebg/role");
    bind.Text("level", &PiggyProps::level, "BG/Title/level");
    bind.Text("get_text", &PiggyProps::get_text, "BG/Get/Text");
    bind.Text("ad_text", &PiggyProps::ad_text, "BG/Ad/Text");
    bind.Fill("progress", &PiggyProps::progress, "BG/screen/progress/bar");
    bind.Text("coins", &PiggyProps::coins, "BG/screen/coin_num");
    bind.Text("golds", &PiggyProps::golds, "BG/screen/collect_num");
    bind.Text("llevel", &PiggyProps::llevel, "LevelUp/BG/left/Text1");
    bind.Sprite("licon", &PiggyProps::licon, "LevelUp/BG/left");
    bind.Text("lnum", &PiggyProps::lnum, "LevelUp/BG/left/Text3");
    bind.Text("lrate", &PiggyProps::lrate, "LevelUp/BG/left/Text5");
    bind.Text("rlevel", &PiggyProps::rlevel, "LevelUp/BG/right/Text1");
    bind.Sprite("ricon", &PiggyProps::ricon, "LevelUp/BG/right");
    bind.Text("rnum", &PiggyProps::rnum, "LevelUp/BG/right/Text3");
    bind.Text("rrate", &PiggyProps::rrate, "LevelUp/BG/right/Text5");
    bind.Text("num", &PiggyProps::num, "LevelUp/BG/Button/num");
}

void subwindow_piggy::RegisterActions() {
    On(Msg_Piggy, &subwindow_piggy::onPiggyClick);
    On(Msg_Ad, &subwindow_piggy::onAdCallBack);
    On(Msg_FlashDia, &subwindow_piggy::FlashDia);
}

void subwindow_piggy::Init() {
    Popup::Init();
    LevelCloseBt->onClick.Add(this, &subwindow_piggy::LevelUpClose);
    LevelupBt->onClick.Add(this, &subwindow_piggy::LevelUpOpen);
    Btn->onClick.Add(this, &subwindow_piggy::LevelUpClick);
    Ad->onClick.Add(this, &subwindow_piggy::AdClick);
    Get->onClick.Add(this, &subwindow_piggy::GetClick);
}

void subwindow_piggy::onPiggyClick() {
    Open();
    ShowBank();
}

void subwindow_piggy::ShowBank() {
    const CardsData::PiggyData& bank = Bank();
    // A bank that was enlarged is no longer full, and an empty one has nothing to triple.
    Get->interactable = bank.IsFull();
    Props->Set(&PiggyProps::get_text, bank.IsFull() ? "UI53" : "UI271");
    Ad->interactable = bank.Current > 0;
    Props->Set(&PiggyProps::ad_text, bank.Current > 0 ? "Piggy.Triple" : "Piggy.Empty");
    Props->Set(&PiggyProps::level, LevelText(bank.Level));
    Props->Set(&PiggyProps::icon, PicturePath(bank.Level));
    Props->Set(&PiggyProps::coins, fmt::format("{}/{}", bank.Current, bank.Max));
    Props->Set(&PiggyProps::progress, bank.Fill());
    Props->Set(&PiggyProps::golds, GameManager::CoinTypetToString(bank.gold));
    // Hidden at the top level. LevelUpOpen() and LevelUpClick() rely on this, as they take it for
    // granted that a next level exists.
    LevelupBt->GetNode().SetActive(bank.Level < kPiggyMaxLevel);
    SetProps();
}

void subwindow_piggy::GetClick() {
    // Taken before PullCoin(), so that the report tells the state at the click, whatever the
    // payout does to the bank.
    const bool full = Bank().IsFull();
    piggyController::OfIsland().PullCoin(1);
    Closed();
    full ? Report("945461", "满存钱罐领取", "PiggyBank_full_get") : Report("426658", "存钱罐领取", "PiggyBank_get");
}

// Pays nothing yet; the payout waits for onAdCallBack().
void subwindow_piggy::AdClick() {
    NativeBridge::RequestAd(AdPlacement::kPiggyBank, {AppSettings::Instance().tokens.tripAdRequest});
}

void subwindow_piggy::onAdCallBack(const std::string& placement) {
    // Msg_Ad serves other placements too, such as the store's, and those must not pay out the
    // bank.
    if (placement != AdPlacement::kPiggyBank) return;
    AnalysicManager::Inst().Event_Ca("673043");
    piggyController::OfIsland().PullCoin(kAdFactor);
    Closed();
}

void subwindow_piggy::LevelUpOpen() {
    const CardsData::PiggyData& bank = Bank();
    LevelUp->SetActive(true);
    Props->Set(&PiggyProps::llevel, LevelText(bank.Level));
    Props->Set(&PiggyProps::licon, PicturePath(bank.Level));
    Props->Set(&PiggyProps::lnum, std::to_string(bank.Max));
    Props->Set(&PiggyProps::lrate, RateText(bank.Level));
    Props->Set(&PiggyProps::rlevel, LevelText(bank.Level + 1));
    Props->Set(&PiggyProps::ricon, PicturePath(bank.Level + 1));
    Props->Set(&PiggyProps::rnum, std::to_string(bank.Max + kRoomPerLevel));
    Props->Set(&PiggyProps::rrate, RateText(bank.Level + 1));
    Props->Set(&PiggyProps::num, std::to_string(LevelUpPrice()));
    SetProps();
    FlashDia();
}

void subwindow_piggy::LevelUpClose() { LevelUp->SetActive(false); }

// Equality is enough: at level 1, 30 diamonds hide the tip and 29 show it. This runs when the
// panel opens and again on Msg_FlashDia, so that the tip can follow a balance that changed
// meanwhile.
void subwindow_piggy::FlashDia() { tip->SetActive(DataAsset::Instance().Diamond < LevelUpPrice()); }

void subwindow_piggy::LevelUpClick() {
    if (tip->Active()) return OfferDiamonds();
    // Has to come before the level goes up: from level 1 the price is 30, but read after the
    // increment it would be 50.
    DataAsset::Instance().Diamond -= LevelUpPrice();
    Send(Win_Game, Msg_Diamond);
    ++Bank().Level;
    Bank().Max += kRoomPerLevel;
    ShowBank();
    LevelUpClose();
    piggyController::OfIsland().LevelUp();
    Report("045894", "存钱罐升级", "PiggyBank_levelup");
}

}  // namespace Game
