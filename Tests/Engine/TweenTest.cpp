/*
 * Checks tweens by letting time pass with Wait and reading what they have written to a node or a
 * captured variable. The expected numbers follow from start, end, ease and time passed, so a wrong
 * start shows up as a wrong halfway value. Kept tweens are played again through their handles.
 */
#include "Engine/Tween/Tween.h"

#include <string>

#include "Engine/EngineTest.h"

namespace Engine {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, PartsOfASequenceStartFromWhereTheNodeIsThen) {
    Node& node = Make("{}");
    std::string calls;
    Sequence(node)
        .Append(MoveLocalXTo(node, 10, 1))
        .Append(MoveLocalXTo(node, 20, 2).SetEase(Ease::Linear))
        .InsertCallback(0.5f, [&] { calls += "half "; })
        .OnComplete([&] { calls += "end"; });
    Wait(0.5f);
    // Halfway in time, the first move has covered 7.5 of its 10, because the default ease is not
    // linear. At 2 s the linear second move is halfway from 10 to 20, at 15; had it taken its
    // start when it was made, at 0, it would stand at 10.
    EXPECT_NEAR(node.offset.x, 7.5f, 1e-3);
    Wait(1.5f);
    EXPECT_NEAR(node.offset.x, 15, 1e-3);
    EXPECT_EQ(calls, "half ");
    Wait(5);
    EXPECT_EQ(node.offset.x, 20);
    EXPECT_EQ(calls, "half end");
}

TEST_F(TweenTest, AKeptSequenceRestartsFromItsOwnCallbackAtItsTimeScale) {
    int cycles = 0;
    const Tween cycle = Sequence(SceneRoot()).Keep();
    cycle.Append(TweenValue(SceneRoot(), 0, 1, 8, [](float) {})).AppendCallback([&cycles, cycle] {
        if (++cycles < 3) cycle.Restart();
    });
    cycle.Rewind();
    Wait(10);
    EXPECT_EQ(cycles, 0);

    // Eight seconds at four times the speed make a cycle of 2 s, so two fit into the next 4 s. The
    // third ends at 6 s and does not restart.
    cycle.SetTimeScale(4);
    cycle.Restart();
    Wait(4);
    EXPECT_EQ(cycles, 2);
    Wait(10);
    EXPECT_EQ(cycles, 3);
    EXPECT_FALSE(cycle.IsPlaying());

    cycle.Restart();
    EXPECT_TRUE(cycle.IsPlaying());
    cycle.Kill();
    Wait(10);
    EXPECT_EQ(cycles, 3);
}

// Each tween keeps what it carries from and the calls that read and write the value, after its maker has returned,
// and starts again from the value that it began with.
TEST_F(TweenTest, ACarryKeepsItsOwnStartAndCallsAndRestartsFromItsFirstStart) {
    Node& node = Make("{}");
    const Tween move = MoveLocalXTo(node, 10, 1).SetEase(Ease::Linear).Keep();
    float seen = -1;
    TweenTo(
        node, [start = std::string("4")] { return std::stof(start); }, [&seen](float value) { seen = value; }, 8, 1)
        .SetEase(Ease::Linear);
    Wait(0.5f);
    EXPECT_NEAR(node.offset.x, 5, 1e-3);
    EXPECT_NEAR(seen, 6, 1e-3);
    Wait(1);
    EXPECT_EQ(node.offset.x, 10);
    EXPECT_EQ(seen, 8);

    // A start read anew would put the node at 20, halfway from 30 to 10.
    node.offset.x = 30;
    move.Restart();
    Wait(0.5f);
    EXPECT_NEAR(node.offset.x, 5, 1e-3);
}

TEST_F(TweenTest, APathGoesThroughItsPoints) {
    Node& node = Make("{}");
    MoveAlong(node, {{0, 0, 0}, {100, 100, 0}, {200, 0, 0}}, 2).SetEase(Ease::Linear);
    Wait(1);
    EXPECT_LT(Length(node.offset - Vec3{100, 100, 0}), 0.1f);
    Wait(1);
    EXPECT_LT(Length(node.offset - Vec3{200, 0, 0}), 0.1f);
}

}  // namespace
}  // namespace Engine
