/*
 * Serves two creatures with one window; what differs between them stands in two Bonus tables,
 * chosen by BonusOf. onRewardClick fixes the amount and fills the window, and AdCallback pays that
 * amount and counts the advertisement. The count, DataAsset::Adreward, fills a progress bar, and
 * RewardClick exchanges a full one for diamonds and starts it again from zero.
 */
#include "Game/UI/Screens/Rewards/subwindows_reward.h"

#include <fmt/core.h>

#include "Game/Data/AppSettings.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Limits.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/LangManager.h"
#include "Game/World/Rewards/AwardController.h"
#include "Game/World/Shared/Purse.h"

namespace Game {

using namespace Framework;

namespace {

constexpr int kClaimDiamonds = 50;

// The member pointers let a constant table name fields of DataAsset and the tokens whose values
// are read only when needed. A further creature needs a table of its own and a case in BonusOf.
struct Bonus {
    const char* title;
    const char* picture;
    const char* currency;
    // The field whose value at the opening is the base of the bonus.
    CoinType DataAsset::*unit;
    // Multiplies the base, together with GiftRate and the rate that GetInsectRate returns for
    // insectRate.
    float units;
    int insectRate;
    void (*gain)(CoinType);
    std::string AppSettings::Tokens::*token;
    AchievementKind achievement;
    QuestKind quest;
};

// With GiftRate and the insect rate both at 1, a SecCoin of 10 gives 16000 coins.
constexpr Bonus kDragonfly{
    .title = "UI48",
    .picture = "image/reward/dragonfly",
    .currency = "image/share/gold",
    .unit = &DataAsset::SecCoin,
    .units = 1600,
    .insectRate = 6,
    .gain = GainCoins,
    .token = &AppSettings::Tokens::dragonflyReward,
    .achievement = AchievementKind::kDragonflyAd,
    .quest = QuestKind::kDragonflyAd,
};
// Works from eHeart: under the same rates, a value of 5 gives 1000 hearts.
constexpr Bonus kButterfly{
    .title = "UI50",
    .picture = "image/reward/butterfly",
    .currency = "image/share/heart",
    .unit = &DataAsset::eHeart,
    .units = 200,
    .insectRate = 7,
    .gain = GainHearts,
    .token = &AppSettings::Tokens::butterflyReward,
    .achievement = AchievementKind::kButterflyAd,
    .quest = QuestKind::kButterflyAd,
};

// The node must carry an AwardController. Every kind other than the dragonfly gets the butterfly's
// table.
const Bonus& BonusOf(const Node& creature) {
    return creature.Get<AwardController>().GetKind() == AwardController::Kind::kDragonfly ? kDragonfly : kButterfly;
}

}  // namespace

void RewardProps::Describe(Bindings<RewardProps>& bind) {
    bind.Sprite("role", &RewardProps::role, "BG/rolebg/role");
    bind.Text("name", &RewardProps::name, "BG/name");
    bind.Sprite("coin", &RewardProps::coin, "BG/screen/coin");
    bind.Text("num", &RewardProps::num, "BG/screen/num");
    bind.Fill("fillamout", &RewardProps::fillamout, "BG/diabg/progress/progress");
    bind.Text("fnum", &RewardProps::fnum, "BG/diabg/progress/num");
    bind.Interactable("button", &RewardProps::button, "BG/diabg/btn");
}

subwindows_reward::subwindows_reward()
    : AdPopup({AdPlacement::kCreatureReward, AppSettings::Instance().tokens.rewardAdClick}) {}

void subwindows_reward::RegisterActions() {
    On(Msg_Reward, &subwindows_reward::onRewardClick);
    OnAd(&subwindows_reward::AdCallback);
}

void subwindows_reward::Init() {
    AdPopup::Init();
    claim->onClick.Add(this, &subwindows_reward::RewardClick);
}

void subwindows_reward::Close() {
    AdPopup::Close();
    // RewardClick shows this node; hidden here, it doesn't greet the player at the next opening.
    diamond->SetActive(false);
}

void subwindows_reward::onRewardClick(Node* creature) {
    if (GameManager::Inst().GetChatGuid()) return;
    // Kept because the payment comes later, in AdCallback, which needs the creature again for its
    // controller and its table.
    reward = creature;
    const DataAsset& data = DataAsset::Instance();
    const Bonus& bonus = BonusOf(*reward);
    // Worked out once and stored, so the player gets the amount he was shown even if his income
    // changes during the advertisement.
    num =
        GameManager::Mul(data.*bonus.unit, data.GiftRate * bonus.units * GameManager::GetInsectRate(bonus.insectRate));
    Props->name = LangManager::Inst().GetText(bonus.title);
    Props->role = bonus.picture;
    Props->coin = bonus.currency;
    Props->num = GameManager::CoinTypetToString(num);
    Props->SetAllPropertyChanged();
    ShowProgress();
    Open();
    AudioManager::Inst().PlaySound(Sound::kMenu);
}

// With three of six watched it shows "3/6", a half-full bar and a disabled button. The button
// tests for equality, which works because AdCallback stops counting at kAdsPerBonus.
void subwindows_reward::ShowProgress() {
    const int watched = DataAsset::Instance().Adreward;
    Props->Set(&RewardProps::fnum, fmt::format("{}/{}", watched, kAdsPerBonus));
    Props->Set(&RewardProps::fillamout, static_cast<float>(watched) / kAdsPerBonus);
    Props->Set(&RewardProps::button, watched == kAdsPerBonus);
    SetProps();
}

void subwindows_reward::AdCallback() {
    if (!reward) return;  // the result waited for this window to be loaded
    Closed();
    // Uses the stored amount, as the payment below does, so both match what the window showed.
    reward->Get<AwardController>().OnDisVisible(num);
    const Bonus& bonus = BonusOf(*reward);
    AnalysicManager::Inst().Event_Ca(AppSettings::Instance().tokens.*bonus.token);
    bonus.gain(num);
    GameManager::Inst().UpdateAchievement(bonus.achievement);
    GameManager::Inst().UpdateQuest(bonus.quest);
    // Stops at the full count: further advertisements still pay their bonus but aren't saved up
    // for the next diamonds. The display follows at the next opening, through onRewardClick.
    if (int& watched = DataAsset::Instance().Adreward; watched < kAdsPerBonus) ++watched;
}

// Doesn't check the count itself; ShowProgress enables the button only when the bar is full.
// Resetting the count and showing it again disables the button, so each full bar pays once.
void subwindows_reward::RewardClick() {
    AudioManager::Inst().PlaySound(Sound::kDiamondCollect);
    GainDiamonds(kClaimDiamonds);
    DataAsset::Instance().Adreward = 0;
    ShowProgress();
    diamond->SetActive(true);
    AnalysicManager::Inst().Event_FireBase("reward_window", "蜻蜓蝴蝶6次奖励", "diamondReward", kAdsPerBonus, 0,
                                           fmt::format("diamond:{}", kClaimDiamonds));
}

}  // namespace Game
