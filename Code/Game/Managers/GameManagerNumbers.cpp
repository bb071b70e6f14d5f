// GameManager: the arithmetic and the text of big numbers.
#include <fmt/format.h>

#include <cstdlib>

#include "Game/Managers/GameManager.h"

namespace Game {
namespace {

// An amount this many levels away from another is lost in a float's precision, and is ignored.
constexpr int kIgnoredLevelGap = 3;

bool FarApart(CoinType x, CoinType y) { return std::abs(x.level - y.level) >= kIgnoredLevelGap; }

// Works on its own copy of the value. Raising the level divides and lowering it multiplies: {2, 1}
// at level 0 is 2 * kCoinLevelFactor.
float NumberAtLevel(CoinType value, int level) {
    for (; value.level < level; ++value.level) value.number /= kCoinLevelFactor;
    for (; value.level > level; --value.level) value.number *= kCoinLevelFactor;
    return value.number;
}

}  // namespace

CoinType GameManager::Mul(CoinType v, float x) { return AfterCaculate({v.number * x, v.level}); }

CoinType GameManager::Div(CoinType v, float x) { return AfterCaculate({v.number / x, v.level}); }

// Adds at the higher level. With levels 1 and 4 the gap is 3, so the level 4 amount comes back
// unchanged.
CoinType GameManager::Add(CoinType x, CoinType y) {
    const CoinType higher = x.level < y.level ? y : x;
    if (FarApart(x, y)) return higher;
    return AfterCaculate({NumberAtLevel(x, higher.level) + NumberAtLevel(y, higher.level), higher.level});
}

// Expects y to be no larger than x: the result stays at x's level, and a y too far away leaves x
// as it was.
CoinType GameManager::Sub(CoinType x, CoinType y) {
    if (FarApart(x, y)) return x;
    return AfterCaculate({x.number - NumberAtLevel(y, x.level), x.level});
}

// True for equal amounts too. The level decides first, so {2, 1} beats {900, 0}; both must be in
// normal form.
bool GameManager::Greaterthan(CoinType x, CoinType y) {
    return x.level == y.level ? x.number >= y.number : x.level > y.level;
}

// Counts in letters without a zero, hence the level - 1: 0 gives no unit, 1 "a", 26 "z", 27 "aa",
// 28 "ab".
std::string GameManager::Unit(int level) {
    constexpr int kLetters = 'z' - 'a' + 1;
    std::string unit;
    for (; level > 0; level = (level - 1) / kLetters)
        unit.insert(0, 1, static_cast<char>('a' + (level - 1) % kLetters));
    return unit;
}

std::string GameManager::CoinToString(float v, int l) { return fmt::format("{:.2f}{}", v, Unit(l)); }

}  // namespace Game
