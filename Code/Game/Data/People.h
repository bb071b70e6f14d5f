// Facts about the tiny people that the world and several windows share.
#pragma once

#include <optional>
#include <string>

#include "Game/Data/DataAsset.h"
#include "Game/Data/Skins.h"

namespace Game {

inline constexpr int kPointsPerLevel = 5;

// The people who are never offered as recruits.
constexpr bool IsSpecialPerson(int tableId) { return tableId >= 31 && tableId <= 34; }

// A newcomer's record, from his row of the Tinyman table.
std::optional<DataAsset::TinyMan> NewPerson(int tableId);

inline int FriendshipLevel(const DataAsset::TinyMan& person) { return person.exp / kPointsPerLevel; }

// "+25%" for a multiplier of 1.25.
std::string BonusText(float multiplier);
// "35" or "12.5".
std::string EnergyText(float energy);

}  // namespace Game
