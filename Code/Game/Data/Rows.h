// The rows of the static tables in "Local.db". Every number is a float, ids and counts too; a list of two floats is a
// big number (CoinType::FromColumn). Names and descriptions are text keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Framework/Database/SqliteHelper.h"

namespace Game::Data {

// The columns of the two building tables.
struct Building {
    float Id = 0;  // building index + 1
    float IslandId = 0;
    std::string Name;
    std::string Wname;  // the worker's name
    float Slevel = 0;
    float Wlevel = 0;
    float Time = 0;              // seconds a cycle
    std::vector<float> Coin;     // coins a cycle
    std::vector<float> Scost;    // coins to unlock
    std::vector<float> Bcost;    // hearts for the first star
    std::vector<float> Wcost;    // coins for the first worker upgrade
    float Dreward = 0;           // diamonds granted at the unlock
    std::vector<float> Hreward;  // hearts granted at the unlock
    float Mreward = 0;

    void Describe(Framework::Columns& column);
};

struct Fscenes : Building {
    static constexpr const char* kTable = "Fscenes";
};

struct Scenes : Building {
    static constexpr const char* kTable = "Scenes";
};

struct Tinyman {
    static constexpr const char* kTable = "Tinyman";

    float Id = 0;
    float Type = 0;  // family
    std::string Name;
    float Sex = 0;
    std::string Family;
    std::string Des;
    float Gold = 0;   // multiplies every building's income
    float Heart = 0;  // multiplies the hearts a tap
    float Energy = 0;

    void Describe(Framework::Columns& column);
};

struct Insect {
    static constexpr const char* kTable = "Insect";

    float Id = 0;
    float Type = 0;
    float Bone = 0;  // species
    float Skin = 0;

    void Describe(Framework::Columns& column);
};

struct Pettools {
    static constexpr const char* kTable = "Pettools";

    float Id = 0;
    float Type = 0;
    float Function = 0;
    float Icon = 0;
    float Price = 0;

    void Describe(Framework::Columns& column);
};

struct Quest {
    static constexpr const char* kTable = "Quest";

    float Id = 0;
    float Type = 0;  // a QuestKind
    std::string Description;
    float Target = 0;

    void Describe(Framework::Columns& column);
};

struct Card {
    static constexpr const char* kTable = "Card";

    float Id = 0;
    float Type = 0;
    float IsRead = 0;

    void Describe(Framework::Columns& column);
};

// The first fault of the tables that play relies on, or empty: a missing table or row, or a number out of bounds.
std::string CheckTables();

template <class Row, class... Arguments>
std::vector<Row> Select(const std::string& where, const Arguments&... arguments) {
    return Framework::SqliteHelper::DB().GetTableRuntime().Where(where, arguments...).template ToSearch<Row>("*");
}

template <class Row>
std::optional<Row> FindRow(int id) {
    std::vector<Row> rows = Select<Row>("Id = {0}", id);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

}  // namespace Game::Data
