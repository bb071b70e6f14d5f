// How each stage that DataAsset::RewardIndex counts arrives in the world. The confirm window, the billboard and the
// portal start them, and advance the count themselves.
#pragma once

#include <string>

namespace Game::Stages {

std::string Picture(int stage);
std::string TitleKey(int stage);
std::string DescriptionKey(int stage);
// The index of the building that one of the first three stages puts on offer.
constexpr int BuildingOpenedBy(int stage) { return stage + 2; }

void RepairAirship();
void OpenInsectIsland();
void RaiseSecondIsland();
// The telescope finds the island first: for the billboard after the camera has moved there, for the portal before.
void SightSecondIsland();
void OpenPortal();

void AddScenery(int stage);
// Puts back the scenery of the stages claimed in earlier runs.
void RestoreScenery();

}  // namespace Game::Stages
