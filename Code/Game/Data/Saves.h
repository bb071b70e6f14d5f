// Saving the game. The two files describe one game, so they are always written together.
#pragma once

namespace Game {

// Writes DataAsset and CardsData to the persistent data folder. False, after a logged error, when either failed.
bool SaveGame();

}  // namespace Game
