// How many of each thing the game's content has. Loaded saves are checked against these, so game code may use the
// indexes it finds in them.
#pragma once

namespace Game {

inline constexpr int kBuildingCount = 8;
inline constexpr int kBuildingsPerIsland = 4;
inline constexpr int kCollectibleCount = 12;
inline constexpr int kAchievementCount = 8;
inline constexpr int kBillboardStageCount = 8;
inline constexpr int kPiggyMaxLevel = 4;
// Advertisements watched in the reward window for its bonus.
inline constexpr int kAdsPerBonus = 6;

inline constexpr int kLastTinyManId = 54;
inline constexpr int kFamilyCount = 5;
inline constexpr int kMaxFriendship = 15;

inline constexpr int kLastSpecies = 14;
inline constexpr int kUnusedSpecies = 13;
inline constexpr int kInsectSkinCount = 4;
inline constexpr int kInsectMaxLevel = 4;

// The walk grids, in cells.
inline constexpr int kGridWidth = 56;
inline constexpr int kGridHeight = 22;

inline constexpr int kShipCount = 5;
inline constexpr int kTripIslandCount = 6;
inline constexpr int kTripEventCount = 10;
inline constexpr int kLastBoxLevel = 3;
inline constexpr int kPostcardsPerIsland = 10;
inline constexpr int kEggsPerIsland = 8;
inline constexpr int kRoomItemsPerIsland = 10;

}  // namespace Game
