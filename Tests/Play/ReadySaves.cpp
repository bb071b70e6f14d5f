/*
 * Builds three saves of rising progress, each made by running the one before and then overwriting
 * or topping up its fields. Buildings and people are copied from the package's database tables in
 * row order, so the length of a list in the save tells which row comes next. Totals that depend on
 * those lists, such as income, price and population, are updated along with them.
 */
#include "Play/ReadySaves.h"

#include <fmt/core.h>

#include "Engine/Platform/Platform.h"
#include "Engine/Runtime.h"
#include "Game/Data/People.h"
#include "Game/Data/Rows.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/Buildings/Buildings.h"

namespace Playtest {
namespace {

using namespace Game;

// Saves are edited while no game runs, so the tables are read straight from the package.
template <class Row>
std::vector<Row> Table() {
    const std::string file = Engine::GetPlatform().packageFolder + "/Android/Local.db";
    return Framework::SQLiteService(Framework::SQLiteConnection::Open(file)).GetTable<Row>();
}

void AddInsect(DataAsset& game, int name, int species, int skin, int level) {
    game.LInsect.push_back({.name = fmt::format("Pna{}", name), .level = level, .bone = species, .skin = skin});
}

}  // namespace

// `count` is the total to reach, not the number to add, and `stars` applies to new buildings only:
// those already in the save keep theirs. A count beyond the table throws from `at`.
void AddBuildings(DataAsset& game, int count, int stars) {
    const auto rows = Table<Data::Fscenes>();
    while (std::ssize(game.LScenes) < count) {
        DataAsset::Scenes& building = game.LScenes.emplace_back(NewBuilding(rows.at(game.LScenes.size())));
        // Each star gained multiplies the price of the next by ten, so going from one star to
        // three makes it 100 times as high.
        for (; building.s_level < stars; ++building.s_level) building.h_cost = GameManager::Mul(building.h_cost, 10);
        game.SecCoin = GameManager::Add(game.SecCoin, GameManager::Div(building.coin, building.time));
    }
}

void AddPeople(DataAsset& game, int count) {
    auto rows = Table<Data::Tinyman>();
    // Special people are left out, so that the list's length indexes ordinary people only.
    std::erase_if(rows, [](const Data::Tinyman& row) { return IsSpecialPerson(static_cast<int>(row.Id)); });
    while (std::ssize(game.LToyman) < count) {
        const Data::Tinyman& row = rows.at(game.LToyman.size());
        game.LToyman.push_back({.id = static_cast<int>(row.Id),
                                .type = static_cast<int>(row.Type),
                                .sex = static_cast<int>(row.Sex),
                                .name = row.Name,
                                .des = row.Des,
                                .gold = row.Gold,
                                .heart = row.Heart,
                                .energy = row.Energy});
        // The first person sets the price to 2a, and each later one multiplies it by six.
        game.hCost = game.LToyman.size() == 1 ? CoinType{2, 1} : GameManager::Mul(game.hCost, 6);
    }
    game.Population = static_cast<float>(game.LToyman.size());
    // The next candidate is the first row not yet taken. With everyone in town the remainder is 0,
    // which keeps the index within the table.
    game.TinyManIndex = static_cast<int>(rows.at(game.LToyman.size() % rows.size()).Id);
}

void AfterTutorial(DataAsset& game, CardsData&) {
    game.Sguide = DataAsset::GuideState::end;
    AddBuildings(game, 1);
    AddPeople(game, 1);
    // Amounts are a number and a power of 1,000: {1, 1} is 1,000 and {20, 0} is 20.
    game.Coin = {1, 1};
    game.Heart = {20, 0};
    game.Quest.id = 2;
    game.FarmGuide = game.LadyBird = true;
    game.TinyManGuide = 1;
    game.Achievement(AchievementKind::kCollectible).number = 1;
}

void MiddleGame(DataAsset& game, CardsData& cards) {
    AfterTutorial(game, cards);
    AddBuildings(game, 3);
    AddPeople(game, 8);
    game.RewardIndex = UnlockStage::kSecondIsland;
    game.Coin = {5, 2};
    game.Heart = {2, 1};
    game.Diamond = 500;
    game.MissonCount = 3;
    game.CollectItem.assign(game.CollectItem.size(), 20);

    // Copied before the first insect's level is set, so the egg keeps the level that the save had.
    DataAsset::TypeInsect egg = game.LInsect.at(0);
    game.LInsect.at(0).level = 1;
    egg.name = "Pna102";
    egg.bone = 3;
    game.LInsect.push_back(egg);
}

void LateGame(DataAsset& game, CardsData& cards) {
    MiddleGame(game, cards);
    AddBuildings(game, 8, 3);
    AddPeople(game, 50);
    game.RewardIndex = 8;
    game.Coin = {40, 14};
    game.Heart = {30, 2};
    game.Diamond = 2000;

    // The egg that MiddleGame put second.
    game.LInsect.at(1).level = 2;
    AddInsect(game, 103, 8, 2, 4);
    for (const Data::Insect& row : Table<Data::Insect>()) {
        const int id = static_cast<int>(row.Id);
        // Levels run from 1 to 4 by id: 4 gives 1, and 6 gives 3.
        AddInsect(game, id, static_cast<int>(row.Bone), static_cast<int>(row.Skin), id % 4 + 1);
        ++game.IslandList.at(static_cast<int>(row.Type)).egg;
    }
}

}  // namespace Playtest
