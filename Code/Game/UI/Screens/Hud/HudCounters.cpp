// The HUD: its counters, and what depends on the player's coins.
#include <fmt/core.h>

#include <cmath>

#include "Engine/Core/Random.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/GameManager.h"
#include "Game/UI/Screens/Hud/windows_game.h"
#include "Game/World/Buildings/Buildings.h"

namespace Game {

using namespace Framework;

namespace {

constexpr float kCountSeconds = 0.4f;
constexpr int kRestartBelow = 100;  // after a debt, the coin counter starts from a number under this

// Each big unlock shows a hint in the world while it is on offer and the player can pay for it.
struct UnlockHint {
    int stage;
    int buildings;
    CoinType price;
    void (GameManager::*show)(bool);
};
constexpr UnlockHint kUnlockHints[]{
    {UnlockStage::kAirship, kBuildingsForAirship, kAirshipPrice, &GameManager::SetShipAim},
    {UnlockStage::kInsectIsland, kBuildingsForInsectIsland, kInsectIslandPrice, &GameManager::SetPetIlsandAim},
    {UnlockStage::kSecondIsland, kBuildingsForSecondIsland, kSecondIslandPrice, &GameManager::SetSecondIslandAim},
};

// Only the number of a big number runs; its unit is the one that the save state has now.
std::string CoinText(float number) { return GameManager::CoinToString(number, DataAsset::Instance().Coin.level); }
std::string HeartText(float number) { return GameManager::CoinToString(number, DataAsset::Instance().Heart.level); }
std::string RateText(float number) {
    return GameManager::CoinToString(number, DataAsset::Instance().SecCoin.level) + "/s";
}
std::string CountText(float count) { return fmt::format("{:.0f}", std::floor(count)); }

}  // namespace

void windows_game::ShowCounters() {
    const DataAsset& data = DataAsset::Instance();
    // Each counter runs on from what it shows.
    oldcoin = data.Coin.number;
    oldseccoin = data.SecCoin.number;
    oldheart = data.Heart.number;
    olddiamond = static_cast<float>(data.Diamond);
    Props->Set(&BaseNumProps::Coin, CoinText(data.Coin.number));
    Props->Set(&BaseNumProps::SecCoin, RateText(data.SecCoin.number));
    Props->Set(&BaseNumProps::Heart, HeartText(data.Heart.number));
    Props->Set(&BaseNumProps::Diamond, std::to_string(data.Diamond));
    SetPopulation();
}

void windows_game::SetCoin(bool closeBuildings) {
    DataAsset& data = DataAsset::Instance();
    if (oldcoin < 0) {
        data.Coin.level = 0;
        oldcoin = static_cast<float>(Random().Int(0, kRestartBelow));
    }
    Count(mCoinSequence, oldcoin, data.Coin.number, &BaseNumProps::Coin, CoinText);

    IWindow* buildings = GetSubWindow<IWindow>(kBuildings);
    if (closeBuildings && buildings && buildings->IsOpen) buildings->Close();
    onCoinChange();
}

void windows_game::SetSecCoin() {
    Count(mSecCoinSequence, oldseccoin, DataAsset::Instance().SecCoin.number, &BaseNumProps::SecCoin, RateText);
}

void windows_game::SetPopulation() {
    Props->Set(&BaseNumProps::Population, CountText(DataAsset::Instance().Population));
    SetProps();
}

void windows_game::SetHeart() {
    Count(mHeartSequence, oldheart, DataAsset::Instance().Heart.number, &BaseNumProps::Heart, HeartText);
}

void windows_game::SetDiamond() {
    const auto diamonds = static_cast<float>(DataAsset::Instance().Diamond);
    Count(mDiamondSequence, olddiamond, diamonds, &BaseNumProps::Diamond, CountText);
}

// A newer count takes over at once, from the target of the one before.
void windows_game::Count(Tween& tween, float& from, float to, std::string BaseNumProps::*counter,
                         std::string (*format)(float)) {
    tween.Kill();
    tween = TweenValue(this, from, to, kCountSeconds, [this, counter, format](float value) {
        Props->Set(counter, format(value));
        SetProps();
    });
    from = to;
}

void windows_game::onCoinChange() {
    const DataAsset& data = DataAsset::Instance();
    for (const UnlockHint& hint : kUnlockHints) {
        if (data.RewardIndex != hint.stage || UnlockedCount() < hint.buildings) continue;
        (GameManager::Inst().*hint.show)(GameManager::Greaterthan(data.Coin, hint.price));
    }
    Props->Set(&BaseNumProps::p_tip, GameManager::Greaterthan(data.Coin, data.hCost));
    SetUpgrade();
    SetProps();
}

}  // namespace Game
