/*
 * Plays clips and animator states on nodes made from JSON and compares the pose that is drawn with
 * the pose that code has set. Clip values for place, scale and opacity land in the node's overlay,
 * which building the draw list brings up to date, while the node's own offset stays as it was.
 * Hiding the node ends a clip and forgets a trigger that has fired, but keeps a flag.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/EngineTest.h"
#include "Engine/Render/DrawList.h"

namespace Engine {
namespace {

constexpr float kTolerance = 0.01f;

// The overlay is stale until the draw list is built, so it is read through here. The reference is
// to the node's own overlay and changes with later draws.
const Node::Overlay& Shown(const Node& node) {
    BuildDrawList();
    return node.overlay;
}

class ClipPlayerTest : public EngineTest {
protected:
    // In a second it moves 10 to the right and fades out.
    static Node& MakePlayer(const std::string& settings) {
        // The settings are spliced in between a brace and a comma, so they need at least one
        // member and no comma at the end.
        return Make(R"({"children": [{"name": "icon"}], "ClipPlayer": {)" + settings +
                    R"(, "clip": {".x": {"0": 0, "1": "10 linear"}, ".opacity": {"0": 1, "1": 0},
                                  "icon.active": {"0": true, "0.7": false}}}})");
    }
};

TEST_F(ClipPlayerTest, MovesOnlyWhatIsDrawnAndLeavesTheNodeToCode) {
    Node& node = MakePlayer(R"("onEnable": true, "loop": true)");
    node.offset.x = 100;
    Wait(1.8f);
    // 1.8 seconds into a looping clip of one second is 0.8 into its second pass: x is 8 and the
    // icon went out at 0.7. The overlay still says 0 because no draw list has been built.
    EXPECT_EQ(node.overlay.offset.x, 0);
    EXPECT_FALSE(node.At("icon").Active());
    BuildDrawList();
    EXPECT_NEAR(node.DrawnToWorld().origin.x, 108, kTolerance);
    EXPECT_EQ(node.Position().x, 100);

    node.Get<ClipPlayer>().Stop();
    EXPECT_EQ(Shown(node).offset.x, 0);
    EXPECT_EQ(Shown(node).opacity, 1);
}

TEST_F(ClipPlayerTest, RestsPlaysRewindsAndEnds) {
    Node& node = MakePlayer(R"("rest": "end")");
    auto& player = node.Get<ClipPlayer>();
    EXPECT_EQ(Shown(node).opacity, 0);
    player.Play();
    Wait(0.5f);
    player.Rewind();
    // Without the rewind, 0.5 and 0.9 seconds would be past the end. With it the clip ends within
    // the next 0.2.
    Wait(0.9f);
    EXPECT_TRUE(player.IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Shown(node).offset.x, 10);
}

TEST_F(ClipPlayerTest, AClipCutShortByHidingEndsAtOnce) {
    Node& node = MakePlayer(R"("loop": false)");
    node.Get<ClipPlayer>().Play();
    Wait(0.5f);
    node.SetActive(false);
    node.SetActive(true);
    Frames(1);
    EXPECT_EQ(Shown(node).offset.x, 10);
    // The end applies the icon's track too, which had not switched yet at 0.5.
    EXPECT_FALSE(node.At("icon").Active());
}

// A clip that has ended is passed over by the frame until it plays again, also when it is told to while hidden.
TEST_F(ClipPlayerTest, PlaysAgainAfterItHasEndedAndRested) {
    Node& node = MakePlayer(R"("loop": false)");
    auto& player = node.Get<ClipPlayer>();
    player.Play();
    Wait(2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(node.At("icon").Active());

    player.Play();
    Wait(0.5f);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(node.At("icon").Active());
    // Half a unit is a twentieth of a second in a clip that moves 10 in one.
    EXPECT_NEAR(Shown(node).offset.x, 5, 0.5f);
    Wait(1);
    EXPECT_FALSE(player.IsPlaying());

    node.SetActive(false);
    player.Play();
    node.SetActive(true);
    Wait(0.5f);
    EXPECT_TRUE(node.At("icon").Active());
    EXPECT_NEAR(Shown(node).offset.x, 5, 0.5f);
}

TEST_F(ClipPlayerTest, ReportsATrackWithoutANode) {
    Make(R"({"ClipPlayer": {"onEnable": true, "clip": {"gone.x": 1}}})");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

class AnimatorTest : public EngineTest {
protected:
    // Declared before the animator, which is fetched from it.
    Node& node = Make(R"({"Animator": {"start": "idle",
        "states": {"idle": {}, "in": {"clip": {".scale": {"0": 0, "1": 2}}, "next": "idle"},
                   "ready": {"clip": {"length": 1, ".y": 5}, "loop": true}, "exit": {"clip": {".opacity": 0}}},
        "triggers": {"in": "in", "exit": "exit"}, "flags": {"unlock": {"on": "ready", "off": "idle"}}}})");
    Animator& animator = node.Get<Animator>();
};

TEST_F(AnimatorTest, ATriggerWaitsForItsNodeToBeShown) {
    node.SetActive(false);
    animator.SetTrigger("in");
    // Longer than the clip, so its time must not run while the node is hidden.
    Wait(2);
    node.SetActive(true);
    node.SetActive(false);
    node.SetActive(true);
    Wait(0.5f);
    EXPECT_EQ(animator.StateName(), "in");
    // Halfway through the default ease is half of 2.
    EXPECT_NEAR(Shown(node).scale.x, 1, kTolerance);
    Wait(0.6f);
    EXPECT_EQ(animator.StateName(), "idle");
    EXPECT_EQ(Shown(node).scale.x, 1);
}

TEST_F(AnimatorTest, HidingForgetsATriggerButNotAFlag) {
    const auto hideAndShow = [this] {
        Wait(0.5f);
        node.SetActive(false);
        node.SetActive(true);
    };
    animator.SetTrigger("exit");
    // No frame has run since the trigger, so a shown node changes state at once.
    EXPECT_EQ(Shown(node).opacity, 0);
    hideAndShow();
    EXPECT_EQ(Shown(node).opacity, 1);

    animator.SetFlag("unlock", true);
    hideAndShow();
    EXPECT_TRUE(animator.GetFlag("unlock"));
    EXPECT_EQ(Shown(node).offset.y, 5);
    animator.SetFlag("unlock", false);
    EXPECT_EQ(Shown(node).offset.y, 0);

    // The animator declares no such trigger, and the test has to take the error or TearDown fails
    // it.
    animator.SetTrigger("born");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Engine
