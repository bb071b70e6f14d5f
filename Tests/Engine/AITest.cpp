/*
 * Runs a behaviour tree through scene time and reads what it did from a string, then checks how
 * boards share keys and how a grid finds its paths. Board changes are made between frames, so a
 * branch reacts in the frames that follow. The grid needs no engine.
 */
#include <gmock/gmock.h>

#include "Engine/AI/BehaviourTree.h"
#include "Engine/AI/PathGrid.h"
#include "Engine/EngineTest.h"

namespace Engine {
namespace {

using AITest = EngineTest;

TEST_F(AITest, BranchesFollowTheBlackboard) {
    Blackboard board(&Blackboard::Shared("all"));
    std::string trail;
    int services = 0;
    const auto branch = [&](char start, char end) {
        // The final hold keeps the sequence from finishing, so a branch writes its two letters
        // once while its state lasts.
        return Bt::Sequence({Bt::Do([&trail, start] { trail += start; }), Bt::Wait(1, 0),
                             Bt::Do([&trail, end] { trail += end; }), Bt::Hold()});
    };
    BehaviourTree tree(
        SceneRoot(), board,
        Bt::Every(
            2, [&] { ++services; },
            Bt::Selector({Bt::While("state", 0, branch('a', 'A')), Bt::While("state", 1, branch('b', 'B')),
                          Bt::While("state", 2, branch('c', 'C'))})));
    const auto after = [&](std::initializer_list<int> states, float seconds) {
        // All the states are set before a frame runs, so {2, 0} gives the branch of 2 no chance to
        // write its c.
        for (const int state : states) board.Set("state", state);
        Wait(seconds);
        return std::exchange(trail, {});
    };
    tree.Start();
    EXPECT_EQ(after({}, 0.5f), "a");
    EXPECT_EQ(after({0}, 4), "A") << "the value it already holds changes nothing";
    // 4.5 seconds have passed, so it ran at 0, 2 and 4.
    EXPECT_EQ(services, 3);
    EXPECT_EQ(after({2, 0}, 0.5f), "a") << "away and back starts the branch anew";
    EXPECT_EQ(after({1}, 0.5f), "b");
    EXPECT_EQ(after({2}, 2), "cC") << "a branch yields to a later one";
    EXPECT_EQ(after({0}, 2), "aA") << "and to an earlier one";
    EXPECT_EQ(after({7}, 1), "");
    EXPECT_EQ(after({2}, 2), "cC");
}

TEST_F(AITest, AKeyOfTheSharedBoardIsSharedAndOthersAreNot) {
    // The shared board must hold the key first. It has no state, so that key stays in the board
    // that sets it.
    Blackboard::Shared("all").Set("party", false);
    Blackboard one(&Blackboard::Shared("all")), other(&Blackboard::Shared("all"));
    one.Set("party", true);
    one.Set("state", 3);
    EXPECT_TRUE(other.Get<bool>("party"));
    EXPECT_EQ(other.Get<int>("state"), 0);
}

TEST(PathGrid, FindsTheShortestWayOrNone) {
    PathGrid grid(5, 3);
    grid.At({2, 0}).SetPrice(0);
    grid.At({2, 1}).walkable = false;
    grid.At({0, 0}).walkable = false;
    // The start is left out of the path and may itself be closed. A price of 0 closes a cell as
    // well, which is why the path bends through {2, 2}.
    EXPECT_THAT(grid.FindPath({0, 0}, {4, 0}), testing::ElementsAre(Cell{1, 1}, Cell{2, 2}, Cell{3, 1}, Cell{4, 0}));
    EXPECT_TRUE(grid.FindPath({1, 1}, {1, 1}).empty());
    EXPECT_TRUE(grid.FindPath({1, 1}, {2, 1}).empty());
    // Now nothing in column 2 lets a path through.
    grid.At({2, 2}).walkable = false;
    EXPECT_TRUE(grid.FindPath({0, 0}, {4, 0}).empty());
}

}  // namespace
}  // namespace Engine
