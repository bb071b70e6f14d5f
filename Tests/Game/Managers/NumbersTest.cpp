/*
 * Checks the arithmetic, order and printing of CoinType, a number with a level, where each level
 * is worth a thousand of the one below.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Game/Managers/GameManager.h"

namespace Game {
namespace {

using G = GameManager;

TEST(BigNumbers, ComputeAndPrint) {
    // In the third row 500 at level 1 counts as 0.5 at level 2, which makes 1.50b. Negative
    // results come down to level 0, so 1a less 2a prints as -1000.00. Level 26 is z, 27 is aa and
    // 53 is ba.
    const std::pair<CoinType, const char*> cases[] = {
        {G::Add({999, 0}, {1, 0}), "1.00a"},
        {G::Add({5, 0}, {1, 3}), "1.00c"},
        {G::Add({1, 2}, {500, 1}), "1.50b"},
        {G::Sub({2, 1}, {500, 0}), "1.50a"},
        {G::Sub({1, 2}, {1, 1}), "999.00a"},
        {G::Sub({1, 0}, {2, 0}), "-1.00"},
        {G::Sub({1, 1}, {2, 1}), "-1000.00"},
        {G::Sub({10, 0}, {1, 1}), "-990.00"},
        {G::Sub({10, 0}, {1, 2}), "-999990.00"},
        {G::Sub({5, 4}, {999, 1}), "5.00d"},
        {G::Sub({5, 4}, {1, 7}), "5.00d"},
        {G::Mul({500, 0}, 5e6f), "2.50c"},
        {G::Mul({3, 2}, 0), "0.00"},
        {G::Div({1, 3}, 2e6f), "500.00"},
        {G::Div({1, 0}, 4), "0.25"},
        {CoinType::FromColumn({2.5f, 2.9f}), "2.50b"},
        {{999.996f, 0}, "1000.00"},
        {{1, 26}, "1.00z"},
        {{1, 27}, "1.00aa"},
        {{1, 53}, "1.00ba"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(G::CoinTypetToString(value), text);
    EXPECT_EQ(G::Add({5, 1}, {1, 3}), (CoinType{1.000005f, 3}));
}

TEST(BigNumbers, CompareByLevelThenNumber) {
    // Equal amounts count as greater, so a price can be paid with exactly its amount.
    EXPECT_TRUE(G::Greaterthan({7, 2}, {7, 2}));
    EXPECT_FALSE(G::Greaterthan({6.9f, 2}, {7, 2}));
    EXPECT_TRUE(G::Greaterthan({1, 1}, {999, 0}));
    EXPECT_FALSE(G::Greaterthan({999, 0}, {1, 1}));
}

TEST(BigNumbers, PayingAnExactPriceLeavesAZeroThatBuysNothingAndTakesIncome) {
    const CoinType left = G::Sub({200, 6}, {200, 6});
    // Levels are compared first, so a zero left at level 6 would pass for more than 1 at level 0.
    EXPECT_FALSE(G::Greaterthan(left, {1, 0}));
    EXPECT_EQ(G::Add(left, {5, 0}), (CoinType{5, 0}));
}

TEST(BigNumbers, StayFinite) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    EXPECT_EQ(G::Div({0, 3}, 0), CoinType{});
    // Plain float arithmetic would give an infinity in each of these three.
    for (const CoinType value : {G::Div({1, 0}, 0), G::Div({-1, 5}, 0), G::Mul({kLargest, 1}, kLargest)}) {
        EXPECT_TRUE(std::isfinite(value.number));
        EXPECT_LT(value.number, 1000);
    }
}

}  // namespace
}  // namespace Game
