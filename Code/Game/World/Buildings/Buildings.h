// What the rules, the world and the windows all need to know of the buildings. A building's index is its place in the
// save's list and under "World/Scenes", and its table id less one.
#pragma once

#include <string>

#include "Game/Data/DataAsset.h"

namespace Game {

namespace Data {
struct Building;
}

// How many buildings stand when each of the big unlocks is offered.
inline constexpr int kBuildingsForAirship = 2;
inline constexpr int kBuildingsForInsectIsland = 3;
inline constexpr int kBuildingsForSecondIsland = 4;
// And what each costs.
inline constexpr CoinType kAirshipPrice{100, 1};
inline constexpr CoinType kInsectIslandPrice{100, 2};
inline constexpr CoinType kSecondIslandPrice{100, 4};

// Also the index of the next building.
int UnlockedCount();

Data::Building BuildingRow(int index);
DataAsset::Scenes NewBuilding(const Data::Building& row);
CoinType UnlockPrice(const Data::Building& row);

// The paths of their sprites.
std::string BuildingPicture(int index);
std::string WorkerPicture(int index);
// "1.25a/2s"
std::string IncomeText(CoinType coins, float seconds);

// What stands around an unlocked building, and its lit windows when it is night.
void ShowDecorations(int index);
void ShowNightLights(int index);

}  // namespace Game
