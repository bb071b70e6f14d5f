/*
 * Turns a building's index into its table row, first save record, unlock price, sprite paths and
 * scenery. Table ids and picture numbers start at one, so index 0 reads row 1, while the
 * decorations and night lights are children at the index itself. The row comes first: a new record
 * and the price are both made from it.
 */
#include "Game/World/Buildings/Buildings.h"

#include <fmt/core.h>

#include "Engine/Scene/Scene.h"
#include "Game/Data/Rows.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {

int UnlockedCount() { return static_cast<int>(DataAsset::Instance().LScenes.size()); }

Data::Building BuildingRow(int index) {
    if (GameManager::GeGameSpeedtring() == "fast") return Data::FindRow<Data::Fscenes>(index + 1).value();
    return Data::FindRow<Data::Scenes>(index + 1).value();
}

DataAsset::Scenes NewBuilding(const Data::Building& row) {
    // Counts down from the first star, not from the unlock. The first building skips it, as
    // UpdateScene puts its first item out at once.
    constexpr int kFirstCollectSeconds = 60;
    return {.name = row.Name,
            .wname = row.Wname,
            .time = row.Time,
            .collecttime = kFirstCollectSeconds,
            .islandid = static_cast<int>(row.IslandId),
            .coin = CoinType::FromColumn(row.Coin),
            .h_cost = CoinType::FromColumn(row.Bcost),
            .m_cost = CoinType::FromColumn(row.Wcost)};
}

CoinType UnlockPrice(const Data::Building& row) {
    return GameManager::Mul(CoinType::FromColumn(row.Scost), GameManager::GetInsectRate(0));
}

std::string BuildingPicture(int index) { return fmt::format("image/scenes/{}", index + 1); }

std::string WorkerPicture(int index) { return fmt::format("image/man/{}", index + 1); }

std::string IncomeText(CoinType coins, float seconds) {
    return fmt::format("{}/{}s", GameManager::CoinTypetToString(coins), seconds);
}

void ShowDecorations(int index) { WorldRoot().Child(WorldPart::kDecorations).Child(index).SetActive(true); }

void ShowNightLights(int index) {
    if (const Engine::Node* night = Engine::FindActive("night")) night->Child(index).SetActive(true);
}

}  // namespace Game
