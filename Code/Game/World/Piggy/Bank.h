// The piggy bank's saved state, which its window and its figure on the island share.
#pragma once

#include "Game/Data/CardsData.h"

namespace Game {

inline CardsData::PiggyData& Bank() { return CardsData::Instance().Piggydata; }

}  // namespace Game
