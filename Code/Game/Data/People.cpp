/*
 * Makes the saved record of a person from a table row and formats a person's numbers for display.
 */
#include "Game/Data/People.h"

#include <fmt/core.h>

#include "Engine/Core/Math.h"
#include "Game/Data/Rows.h"

namespace Game {

// Empty when the table has no such row. Friendship is not in the row, so exp starts at its default
// of 0.
std::optional<DataAsset::TinyMan> NewPerson(int tableId) {
    const std::optional<Data::Tinyman> row = Data::FindRow<Data::Tinyman>(tableId);
    if (!row) return std::nullopt;
    return DataAsset::TinyMan{.id = static_cast<int>(row->Id),
                              .type = static_cast<int>(row->Type),
                              .sex = static_cast<int>(row->Sex),
                              .name = row->Name,
                              .des = row->Des,
                              .gold = row->Gold,
                              .heart = row->Heart,
                              .energy = row->Energy};
}

// Rounding matters, because 1.15 as a float gives slightly less than 15 and cutting it off would
// show +14%.
std::string BonusText(float multiplier) { return fmt::format("+{}%", Engine::RoundToInt((multiplier - 1) * 100)); }

// Up to seven significant digits without trailing zeros, so 12 shows as "12" and 3.5 as "3.5".
std::string EnergyText(float energy) { return fmt::format("{:.7g}", energy); }

}  // namespace Game
