// Saved games to start from: `EditSaves(MiddleGame)`, and then another EditSaves for what the test needs on top.
// Nothing in them is waiting to be pointed out, and no time has been spent away.
#pragma once

#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"

namespace Playtest {

// One building with a star, one person and 1,000 coins.
void AfterTutorial(Game::DataAsset& game, Game::CardsData& cards);
// Three buildings, eight people, the airship, the insect island with an insect and an egg, and 500 diamonds.
void MiddleGame(Game::DataAsset& game, Game::CardsData& cards);
// Eight buildings on two islands, 50 people, 11 insects, all of the billboard's stages, and 2,000 diamonds.
void LateGame(Game::DataAsset& game, Game::CardsData& cards);

// These add the next building or person of the tables, up to that many.
void AddBuildings(Game::DataAsset& game, int count, int stars = 1);
void AddPeople(Game::DataAsset& game, int count);

}  // namespace Playtest
