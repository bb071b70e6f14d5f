// Pays the player: each of these changes the save and then tells the HUD.
#pragma once

#include "Game/Data/CoinType.h"

namespace Game {

void GainCoins(CoinType amount);
void GainHearts(CoinType amount);
void GainDiamonds(int amount);

}  // namespace Game
