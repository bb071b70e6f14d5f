/*
 * Builds amounts from table columns and shifts factors of 1000 between number and level until an
 * amount is in normal form.
 */
#include "Game/Data/CoinType.h"

#include "Engine/Core/Finite.h"

namespace Game {

CoinType CoinType::FromColumn(const std::vector<float>& column) {
    return {column.at(0), static_cast<int>(column.at(1))};
}

CoinType CoinType::Normalised() const {
    CoinType result{Engine::Finite(number), level};
    if (result.number == 0) return {};
    while (result.number / kCoinLevelFactor >= 1) {
        result.number /= kCoinLevelFactor;
        ++result.level;
    }
    while (result.number < 1 && result.level > 0) {
        result.number = Engine::Finite(result.number * kCoinLevelFactor);
        --result.level;
        // A negative number stays below 1, so without this a debt would sink all the way to level
        // 0.
        if (result.number < 0) break;
    }
    return result;
}

}  // namespace Game
