// The postcards and eggs that both kinds of airship bring home from an island. Saving is up to the caller.
#pragma once

#include <optional>

namespace Game {

enum class Prize { kRoomItem = 0, kPostcard = 1, kEgg = 2, kDiamonds = 3 };

// By their shares of what the island has left, or nothing when it has neither. Eggs wait for the insect island.
std::optional<Prize> DrawPostcardOrEgg(int island);

// The position of a postcard that is still to be won; 0 when there is none.
int DrawLockedPostcard(int island);
// The island's next egg, as an id of the Insect table.
int NextEggId(int island);

void GrantPostcard(int island, int position);
// Lays the egg on the insect island, and returns its species.
int GrantEgg(int island, int id);

}  // namespace Game
