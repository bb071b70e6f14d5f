// GameManager: unlocking buildings, their stars and workers, and the speed-up.
#include <array>
#include <utility>

#include "Framework/UI/UIManager.h"
#include "Game/Data/Rows.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/GuideManager.h"
#include "Game/World/Buildings/Buildings.h"
#include "Game/World/Buildings/ScenesController.h"
#include "Game/World/Rewards/Visitors.h"
#include "Game/World/Shared/Purse.h"

namespace Game {

using namespace Framework;

namespace {

// By the number of stars modulo 3: what reaching that many brings, and the label of what the next one brings.
constexpr std::array kStarFactors{1.5f, 2.0f, 1.3f};
// Shifted one place against kStarFactors: with 1 star the label is "+30%", since the second star
// multiplies by getX(2) = 1.3. Change both arrays together.
constexpr std::array kNextStarLabels{"+100%", "+30%", "+50%"};
// An int, so that v % kStarsPerRound stays signed: -1 % 3 is -1, which getX and GetMul test for.
// An unsigned size would turn it into a valid index.
constexpr int kStarsPerRound = kStarFactors.size();
constexpr float kStarPriceFactor = 10;
constexpr float kWorkerIncomeFactor = 1.1f, kWorkerPriceFactor = 1.2f;
constexpr float kSpeedUpTimeScale = 4, kSpeedUpShownIncome = 12.5f;
constexpr int kReviewBuilding = 2;

void Report(const char* page, const char* key, int index, int before, int after, const char* currency, CoinType price) {
    AnalysicManager::Inst().Event_FireBase(page, key, std::to_string(index + 1), before, after, "",
                                           currency + GameManager::CoinTypetToString(price));
}

}  // namespace

ScenesController& GameManager::Building(int index) const { return Scenes->Child(index).Get<ScenesController>(); }

// Records are found by the building's index, so `index` must be the next place in LScenes. The
// price is taken without comparing it with the coins; that check belongs to the caller.
void GameManager::unLockScene(int index) {
    DataAsset& data = DataAsset::Instance();
    const Data::Building row = BuildingRow(index);
    const CoinType price = UnlockPrice(row);
    Building(index).SetUnlockBt();
    ShowNightLights(index);
    // Comes before the counting below: CountBuilding reads this record through back(), and
    // SetSecCoin must already include its income.
    data.LScenes.push_back(NewBuilding(row));
    Send(Win_billboard, Msg_BoardChange);

    data.Coin = Sub(data.Coin, price);
    data.Diamond = AddDiamonds(data.Diamond, static_cast<int>(row.Dreward));
    data.Heart = Add(data.Heart, CoinType::FromColumn(row.Hreward));
    Report("unlock_window", "解锁建筑", index, 0, 0, "coin:", price);
    CountBuilding(data.LScenes.back().islandid);
    if (UnlockedCount() == 1) UpdateQuest(QuestKind::kFirstBuilding);
    // Tests for equality, so that the unlock which reaches this number starts them and later ones
    // do not start them again.
    if (UnlockedCount() == kBuildingsForGiftBringers) StartGiftBringers();

    for (const MainUIMsgEnum currency : {Msg_Coin, Msg_Heart, Msg_Diamond}) Send(Win_Game, currency, true);
    SetSecCoin();
    // The data is already final here; only the show waits for the camera. With the building as
    // owner, the callback is dropped if the building is gone.
    LookAt(Scenes->Child(index), kCloseUpDepth, Building(index), [this, index] {
        ShowDecorations(index);
        Building(index).Unlock();
        if (index == kReviewBuilding) OpenReview();
    });
    PlayFanfare();
}

// Buys one star with hearts. Star 1 leaves the income alone, stars 2, 3 and 4 multiply it by 1.3,
// 1.5 and 2, so four stars make 3.9 times the income, and every three further stars multiply by
// 3.9 again.
void GameManager::UpdateScene(int index) {
    // Has an effect only while the tutorial is at step8; at other times the state machine ignores
    // the name.
    GuideManager::Inst().ChangeFSMState("step8Tostep9");
    DataAsset& data = DataAsset::Instance();
    DataAsset::Scenes& building = data.LScenes.at(index);
    data.Heart = Sub(data.Heart, building.h_cost);
    // The first star brings no more coins: it makes the building work by itself.
    if (++building.s_level > 1) building.coin = Mul(building.coin, getX(building.s_level));
    building.h_cost = Mul(building.h_cost, kStarPriceFactor);

    Send(Win_Game, Msg_Heart);
    SetSecCoin();
    UpdateAchievement(AchievementKind::kStarUpgrade);
    LookAt(Scenes->Child(index), kCloseUpDepth, Building(index), [this, index] { Building(index).UpdateScene(); });
    PlayFanfare();
    Report("building_window", "升级建筑", index, building.s_level - 1, building.s_level, "heart:", building.h_cost);
}

// Income grows by 1.1 and price by 1.2 a level, so ten upgrades bring about 2.6 times the income
// at about 6.2 times the price.
void GameManager::UpdateWorker(int index) {
    DataAsset& data = DataAsset::Instance();
    DataAsset::Scenes& building = data.LScenes.at(index);
    // Greaterthan also accepts equal amounts, so having exactly the price is enough.
    if (!Greaterthan(data.Coin, building.m_cost)) return;
    // Stays above the changes, so that the old level and the price really paid are reported.
    Report("building_window", "升级建筑小人", index, building.m_level, building.m_level + 1, "coin:", building.m_cost);
    data.newclick = building.m_cost;
    data.Coin = Sub(data.Coin, building.m_cost);
    ++building.m_level;
    building.coin = Mul(building.coin, kWorkerIncomeFactor);
    building.m_cost = Mul(building.m_cost, kWorkerPriceFactor);

    Send(Win_Game, Msg_Coin, false);
    Building(index).onUpdate();
    SetSecCoin();
    UpdateAchievement(AchievementKind::kWorkerUpgrade);
    if (index == 0) UpdateQuest(QuestKind::kFirstWorkerUpgrade);
}

// isBGPlay is true while no fanfare sounds. Testing and clearing it in one step drops a second
// fanfare, whose music would otherwise be resumed by the end of the first.
void GameManager::PlayFanfare() {
    if (!std::exchange(isBGPlay, false)) return;
    AudioManager::Inst().PauseMusic();
    AudioManager::Inst().PlaySound(Sound::kBg4, [this] {
        AudioManager::Inst().ResumeMusic();
        isBGPlay = true;
    });
}

void GameManager::SetSceneBt(bool isReady) {
    // The number of unlocked buildings is also the index of the next one. Once all are unlocked
    // there is no such child, hence the test.
    if (UnlockedCount() < Scenes->ChildCount()) Building(UnlockedCount()).SetBt(isReady);
}

void GameManager::SpeedUp() { SetProductionSpeed(kSpeedUpTimeScale, kSpeedUpShownIncome); }

void GameManager::SpeedNormal() { SetProductionSpeed(1, 1); }

// Touches the building objects only; the incomes in LScenes and SecCoin stay as they are.
void GameManager::SetProductionSpeed(float timeScale, float shownIncome) {
    for (int i = 0; i < UnlockedCount(); ++i) {
        Building(i).SetTimeScale(timeScale);
        Building(i).SetCoin(shownIncome);
    }
}

// Rebuilds amounts that are zero in the saved records by replaying the upgrades. With m_level 3
// and s_level 2, income becomes 1.1 * 1.1 * 1.3 = 1.573 times the starting one, the worker price
// 1.44 times and the star price 100 times.
void GameManager::RestoreMendedBuildings() {
    DataAsset& data = DataAsset::Instance();
    const auto isNothing = [](CoinType amount) { return amount.number == 0; };
    bool restored = false;
    for (int i = 0; i < UnlockedCount(); ++i) {
        DataAsset::Scenes& building = data.LScenes[i];
        if (!isNothing(building.coin) && !isNothing(building.h_cost) && !isNothing(building.m_cost)) continue;
        // As unlocking, each worker level and each star made them; what recruits added to the income is not known.
        DataAsset::Scenes fresh = NewBuilding(BuildingRow(i));
        // Starts at 1 because the first worker level is not bought: level 3 means two upgrades.
        for (int level = 1; level < building.m_level; ++level) {
            fresh.coin = Mul(fresh.coin, kWorkerIncomeFactor);
            fresh.m_cost = Mul(fresh.m_cost, kWorkerPriceFactor);
        }
        for (int stars = 1; stars <= building.s_level; ++stars) {
            if (stars > 1) fresh.coin = Mul(fresh.coin, getX(stars));
            fresh.h_cost = Mul(fresh.h_cost, kStarPriceFactor);
        }
        for (auto [amount, made] : {std::pair{&building.coin, fresh.coin}, std::pair{&building.h_cost, fresh.h_cost},
                                    std::pair{&building.m_cost, fresh.m_cost}}) {
            // Amounts that are not zero are kept, since they may hold the recruits' share. The
            // pair carries a pointer, so this writes to the record itself.
            if (isNothing(*amount)) *amount = made;
        }
        restored = true;
    }
    // Also covers a lost total while the buildings are intact. Without buildings a zero total is
    // correct.
    if (restored || (UnlockedCount() > 0 && isNothing(data.SecCoin))) SetSecCoin();
}

float GameManager::getX(int v) { return v % kStarsPerRound < 0 ? 0 : kStarFactors.at(v % kStarsPerRound); }

// Takes the stars already owned. Zero is a case apart, because the first star multiplies nothing
// and has no percentage to show.
std::string GameManager::GetMul(int v) {
    if (v == 0) return "UI68";
    return v % kStarsPerRound < 0 ? "" : kNextStarLabels.at(v % kStarsPerRound);
}

}  // namespace Game
