/*
 * Decides which prize an island still has to give, picks the concrete postcard or egg, and records
 * the win. The draws and NextEggId change nothing in the save data, while the two grants raise the
 * story and egg counts that later draws subtract from the island's totals. A grant therefore has
 * to follow its draw before the next draw is made.
 */
#include "Game/UI/Travel/TripPrizes.h"

#include <fmt/core.h>

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Game/Data/AppSettings.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Limits.h"
#include "Game/Data/Rows.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/GameManager.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float kLeastDraw = 0.01f;
// The search starts no later than this, so that the last postcards of an island tend to come last.
constexpr int kLatestSearchStart = 4;

DataAsset::IslandData& WonOn(int island) { return DataAsset::Instance().IslandList.at(island); }

void Report(const std::string& token, const std::string& action, const std::string& target) {
    AnalysicManager::Inst().Report(token, "ship_window", action, target);
}

}  // namespace

std::optional<Prize> DrawPostcardOrEgg(int island) {
    const bool eggsHaveAHome = DataAsset::Instance().RewardIndex > UnlockStage::kInsectIsland;
    const int postcards = kPostcardsPerIsland - WonOn(island).story;
    const int eggs = eggsHaveAHome ? kEggsPerIsland - WonOn(island).egg : 0;
    // Without eggs there is nothing to weigh, so the answer is a postcard or, when those are gone
    // too, nothing.
    if (eggs <= 0) return postcards > 0 ? std::optional(Prize::kPostcard) : std::nullopt;

    // With 3 postcards and 1 egg left the share is 0.75. With no postcards it is 0, which no draw
    // from 0.01 up can be below, so the egg wins.
    const float postcardShare = static_cast<float>(postcards) / static_cast<float>(postcards + eggs);
    return Random().Float(kLeastDraw, 1) < postcardShare ? Prize::kPostcard : Prize::kEgg;
}

int DrawLockedPostcard(int island) {
    const std::vector<CardsData::Carddata>& cards = CardsData::Instance().Postcards(island);
    const int start = std::min(Random().Int(0, kPostcardsPerIsland), kLatestSearchStart);
    for (int i = 0; i < kPostcardsPerIsland; ++i) {
        // The remainder wraps the search round to the front, so each position is looked at once
        // wherever it starts.
        const int position = (start + i) % kPostcardsPerIsland;
        if (cards.at(position).islocked) return position;
    }
    // Position 0 is also a real postcard, so the result alone does not tell that none was locked.
    return 0;
}

// Ids start at 1 and run island by island: on island 0 with no egg won yet the next id is 1, and
// after one egg it is 2.
int NextEggId(int island) { return island * kEggsPerIsland + WonOn(island).egg + 1; }

void GrantPostcard(int island, int position) {
    Report(AppSettings::Instance().tokens.postcardWon, "获得明信片", "reward_cards");
    CardsData::Instance().Postcards(island).at(position).islocked = false;
    ++WonOn(island).story;
}

int GrantEgg(int island, int id) {
    const std::optional<Data::Insect> row = Data::FindRow<Data::Insect>(id);
    // Checked before anything is counted, so an unknown id leaves the island's egg count as it
    // was.
    if (!row) {
        LogError("The Insect table has no egg {}", id);
        return 0;
    }
    ++WonOn(island).egg;
    Report(AppSettings::Instance().tokens.eggWon, "获得蛋", "reward_egg");

    const int species = static_cast<int>(row->Bone);
    GameManager::Inst().GrantEgg(fmt::format("Pna{}", id), species, static_cast<int>(row->Skin));
    return species;
}

}  // namespace Game
