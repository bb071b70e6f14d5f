// The order of the islands on the airship's map and in the album: the one that can be visited comes first.
#pragma once

#include <string>

namespace Game {

// The only island that the first kind of airship flies to, and the only one with a showroom.
inline constexpr int kOpenIsland = 1;

// Islands 0 and 1 trade places, so the same rule also gives a slot's island.
constexpr int MapSlotOf(int island) { return island <= kOpenIsland ? kOpenIsland - island : island; }
constexpr int IslandInSlot(int slot) { return MapSlotOf(slot); }

inline std::string IslandPicture(int island) { return "image/island/" + std::to_string(island + 1); }

}  // namespace Game
