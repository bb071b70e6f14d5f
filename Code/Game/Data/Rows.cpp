/*
 * Lists the columns of the table rows and checks the rows read from the database. Each Describe
 * ties column names to fields, and CheckRows visits those same pairs, so a numeric column added to
 * a checked row type gets its bounds check without further code. CheckTables joins the results
 * into one text, where empty means that no fault was found.
 */
#include "Game/Data/Rows.h"

#include <fmt/format.h>

#include <cmath>
#include <variant>

#include "Game/Data/Limits.h"

namespace Game::Data {
namespace {

// Every number of the tables is a count, an id, a price or a rate, and is turned into an int somewhere.
constexpr double kLargestNumber = 1e9;
constexpr double kHighestCoinLevel = 1e6;

// NaN and infinity fail here, and so does any size beyond the limit, negative or positive; -5
// passes.
bool IsSound(double number) { return std::isfinite(number) && std::abs(number) <= kLargestNumber; }

struct SoundColumn {
    bool operator()(const int*) const { return true; }
    bool operator()(const float* number) const { return IsSound(*number); }
    bool operator()(const double* number) const { return IsSound(*number); }
    bool operator()(const std::string*) const { return true; }
    // A big number: its number, and its whole level.
    bool operator()(const std::vector<float>* pair) const {
        // The size comes first, so that at() cannot throw. {1.5, 2} passes; {1.5, 2.5} fails, as
        // its level is not whole. A NaN level fails the comparisons.
        return pair->size() == 2 && IsSound(pair->at(0)) && pair->at(0) >= 0 && pair->at(1) >= 0 &&
               pair->at(1) <= kHighestCoinLevel && pair->at(1) == std::floor(pair->at(1));
    }
};

// The first fault of the table: a column out of bounds, or a missing row of the ids 1 to `lastNeeded`.
template <class Row>
std::string CheckRows(int lastNeeded, bool (*sound)(const Row&) = nullptr) {
    std::vector<Row> rows = Select<Row>("1 = 1");
    // One slot more than the ids, so that an id is its own index; slot 0 stays unused.
    std::vector<bool> found(static_cast<std::size_t>(lastNeeded) + 1);
    for (Row& row : rows) {
        const Framework::Columns columns = Framework::Columns::Of(row);
        for (const Framework::Columns::Column& column : columns.All()) {
            if (!std::visit(SoundColumn{}, column.member)) {
                return fmt::format("the table {} has a {} out of bounds in its row {}", Row::kTable, column.name,
                                   row.Id);
            }
        }
        if (sound && !sound(row)) return fmt::format("the table {} has an unusable row {}", Row::kTable, row.Id);
        // The range is tested before the cast to an index. An id of 2.5 marks nothing, and ids
        // above `lastNeeded` are allowed.
        if (row.Id >= 1 && row.Id <= lastNeeded && row.Id == std::floor(row.Id)) found[static_cast<int>(row.Id)] = true;
    }
    // With `lastNeeded` 0 this asks for no row, so an empty table passes.
    for (int id = 1; id <= lastNeeded; ++id) {
        if (!found[id]) return fmt::format("the table {} lacks the row {}", Row::kTable, id);
    }
    return "";
}

// The bounds alone would let a cycle of 0 seconds through.
bool CanProduce(const Fscenes& building) { return building.Time > 0; }

}  // namespace

void Building::Describe(Framework::Columns& column) {
    column("Id", Id)("IslandId", IslandId)("Name", Name)("Wname", Wname)("Slevel", Slevel)("Wlevel", Wlevel);
    column("Time", Time)("Coin", Coin)("Scost", Scost)("Bcost", Bcost)("Wcost", Wcost);
    column("Dreward", Dreward)("Hreward", Hreward)("Mreward", Mreward);
}

void Tinyman::Describe(Framework::Columns& column) {
    column("Id", Id)("Type", Type)("Name", Name)("Sex", Sex)("Family", Family)("Des", Des);
    column("Gold", Gold)("Heart", Heart)("Energy", Energy);
}

void Insect::Describe(Framework::Columns& column) { column("Id", Id)("Type", Type)("Bone", Bone)("Skin", Skin); }

void Pettools::Describe(Framework::Columns& column) {
    column("Id", Id)("Type", Type)("Function", Function)("Icon", Icon)("Price", Price);
}

void Quest::Describe(Framework::Columns& column) {
    column("Id", Id)("Type", Type)("Description", Description)("Target", Target);
}

void Card::Describe(Framework::Columns& column) { column("Id", Id)("Type", Type)("IsRead", IsRead); }

std::string CheckTables() {
    // The list is built first, so all six tables are read even when the first has a fault.
    for (const std::string& fault :
         {CheckRows<Fscenes>(kBuildingCount, CanProduce), CheckRows<Tinyman>(kLastTinyManId), CheckRows<Insect>(0),
          CheckRows<Pettools>(0), CheckRows<Quest>(0), CheckRows<Card>(0)}) {
        if (!fault.empty()) return fault;
    }
    return "";
}

}  // namespace Game::Data
