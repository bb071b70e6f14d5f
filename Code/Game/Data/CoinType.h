// A big number: `number` x 1000^`level`. Coins, hearts, prices and incomes are all of this type. It is a plain value;
// its arithmetic and its text are in GameManager.
#pragma once

#include <vector>

namespace Game {

struct CoinType {
    float number = 0;
    int level = 0;

    // Reads a table's big-number column, [number, level].
    static CoinType FromColumn(const std::vector<float>& column);

    // The same amount with `number` below 1000 and, above level 0, at least 1 (a debt steps down one level only).
    // What is not a number becomes 0, and an infinity the largest float.
    [[nodiscard]] CoinType Normalised() const;

    bool operator==(const CoinType&) const = default;
};

// The factor between one level and the next.
inline constexpr float kCoinLevelFactor = 1000;

}  // namespace Game
