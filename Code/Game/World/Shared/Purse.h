// Pays the player: each of these changes the save and then tells the HUD.
#pragma once

#include "Game/Data/CoinType.h"

namespace Game {

void GainCoins(CoinType amount);
void GainHearts(CoinType amount);
void GainDiamonds(int amount);
// The sum, held between none and the most an int holds.
int AddDiamonds(int diamonds, int amount);

// What the islands yield as they go on: saved with the next half minute, where a gain is saved at once.
void EarnCoins(CoinType amount);
void EarnHearts(CoinType amount);

}  // namespace Game
