/*
 * Each gain writes the new total into DataAsset before it sends its message, so whoever reads the
 * total on that message finds the new one. The Earn functions run the same gains inside an
 * IncomeScope.
 */
#include "Game/World/Shared/Purse.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Framework/UI/UIManager.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Saves.h"
#include "Game/Managers/GameManager.h"

namespace Game {

using namespace Framework;

void GainCoins(CoinType amount) {
    CoinType& coins = DataAsset::Instance().Coin;
    coins = GameManager::Add(coins, amount);
    Send(Win_Game, Msg_Coin, false);
}

void GainHearts(CoinType amount) {
    CoinType& hearts = DataAsset::Instance().Heart;
    hearts = GameManager::Add(hearts, amount);
    Send(Win_Game, Msg_Heart);
}

int AddDiamonds(int diamonds, int amount) {
    // Adding in 64 bits keeps the sum from overflowing before it is clamped: 3 and -5 give 0.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{diamonds} + amount, 0, std::numeric_limits<int>::max()));
}

void GainDiamonds(int amount) {
    int& diamonds = DataAsset::Instance().Diamond;
    diamonds = AddDiamonds(diamonds, amount);
    Send(Win_Game, Msg_Diamond);
}

void EarnCoins(CoinType amount) {
    // Needs its name, since an unnamed temporary would end before the gain.
    const IncomeScope income;
    GainCoins(amount);
}

void EarnHearts(CoinType amount) {
    const IncomeScope income;
    GainHearts(amount);
}

}  // namespace Game
