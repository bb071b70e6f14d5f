/*
 * Feeds presses, moves, wheel turns and pinches to the game frame by frame and measures how the
 * camera answers. Most checks compare where a fixed point of the world appears on screen before
 * and after a gesture, so they hold whatever the camera's depth. Saves are prepared before each
 * test but the game is not started, which lets a test choose screen size and loading time first.
 * Gestures that must be observed midway go through Pull, which leaves the pointer down; the test
 * then has to release it, or the next gesture starts with an extra finger.
 */
#include "Engine/Input/HitTest.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/Camera/CameraMove.h"
#include "Play/PlayTest.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr Vec3 kRest{0, 1, -10};
constexpr Vec2 kLawn{200, 300};  // in pixels from the bottom left; nothing there takes a tap

class CameraTest : public PlayTest {
protected:
    // Leaves starting to the test, because options.size and the length of the start must be
    // settled before it.
    void SetUp() override { EditSaves(AfterTutorial); }

    Vec3 Eye() { return Find("Main Camera").Position(); }
    Input& Hands() { return Service<Input>(); }
    void Step() { GetDriver().Step(); }

    // Presses and moves, and leaves the pointer down.
    void Pull(int pointer, Vec2 from, Vec2 way, int frames) {
        // The press gets a frame of its own, so the game sees where the drag began before anything
        // moves.
        Hands().Press(pointer, from);
        Step();
        for (int frame = 1; frame <= frames; ++frame) {
            // Each position is worked out from the start and not added up, so the last frame lands
            // exactly on from + way. An empty way with one frame is a finger that just rests.
            Hands().Move(pointer, from + way * (static_cast<float>(frame) / static_cast<float>(frames)));
            Step();
        }
    }
};

TEST_F(CameraTest, TheSceneFollowsMouseAndFingerThenGlidesToRest) {
    Start();
    ASSERT_EQ(Eye(), kRest);
    for (const auto& [pointer, way] : {std::pair{Input::kMouse, Vec2{120, 60}}, {0, Vec2{-120, -60}}}) {
        const Vec2 before = *ScreenCenter(Find("World/Island/Can"));
        Pull(pointer, kLawn, way, 20);
        EXPECT_LT(Length(*ScreenCenter(Find("World/Island/Can")) - before - way), 1);

        Hands().Release(pointer, kLawn + way);
        // The last of 20 frames moves way / 20, and ten times that is half of way, hence 1.5 in
        // all: (120, 60) ends near (180, 90).
        Wait(2);
        // The glide adds ten times the last frame's move, less its slow tail.
        EXPECT_LT(Length(*ScreenCenter(Find("World/Island/Can")) - before - way * 1.5f), 4);
    }
}

TEST_F(CameraTest, TheGroundUnderTheFingerStaysUnderItAtEveryZoomAndSize) {
    constexpr float kGround = 10;
    for (const auto& [size, depth] : {std::pair{Vec2{441, 784}, kRest.z},
                                      {Vec2{441, 784}, 3.0f},
                                      {Vec2{1080, 2340}, kRest.z},
                                      {Vec2{1080, 2340}, 3.0f}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " at z " << depth);
        EditSaves(AfterTutorial);
        options.size = size;
        Start();
        // Places the camera at the wanted depth by script; the wait outlasts the 0.1 s motion so
        // that it does not mix with the drag.
        Game::GameManager::Inst().CameraMotion({0, 1, depth}, 0.1f, SceneRoot());
        Wait(0.5);
        const Camera& camera = *Camera::Main();
        const Vec2 finger = size * Vec2{0.3f, 0.25f}, way = size * Vec2{0.15f, 0.05f};
        // The z handed over is the distance from the eye to the ground plane: 10 - (-10) = 20 at
        // rest, 7 at depth 3. The check after it proves the round trip before any drag relies on
        // it.
        const Vec3 ground = camera.ScreenToWorld(WithZ(finger, kGround - Eye().z));
        ASSERT_LT(Length(camera.WorldToScreen(ground).XY() - finger), 0.01);

        for (const int pointer : {Input::kMouse, 0}) {
            // Read anew for each pointer, because the glide after the mouse's release has moved
            // the ground point on screen.
            const Vec2 from = camera.WorldToScreen(ground).XY();
            Pull(pointer, from, way, 20);
            EXPECT_LT(Length(camera.WorldToScreen(ground).XY() - from - way), 0.5) << "pointer " << pointer;
            Hands().Release(pointer, from + way);
            Wait(1);
        }
    }
}

// A pointer that rests holds the ground, and one let go after resting throws nothing; a finger that lands on a glide
// stops it where it is.
TEST_F(CameraTest, KeepsPaceWithAPointerThatSkipsFramesAndHoldsTheGroundWhileItRests) {
    Start();
    const auto canAt = [&] { return ScreenCenter(Find("World/Island/Can"))->y; };
    for (const int pointer : {Input::kMouse, 0}) {
        SCOPED_TRACE(testing::Message() << "pointer " << pointer);
        const float before = canAt();
        Pull(pointer, kLawn, {}, 1);
        // Ten moves of 9 pixels, each after two frames without one, so the pointer moves on every
        // third frame. Whole numbers keep the float sum exact, so the loop does reach 90.
        for (float way = 9; way <= 90; way += 9) {
            Wait(2 * kFrameSeconds);
            Hands().Move(pointer, kLawn + Vec2{0, way});
            Step();
        }
        EXPECT_NEAR(canAt() - before, 90, 1);
        Wait(2);
        EXPECT_NEAR(canAt() - before, 90, 1);
        Hands().Release(pointer, kLawn + Vec2{0, 90});
        Wait(2);
        EXPECT_NEAR(canAt() - before, 90, 1);

        // At 9 pixels a frame the release would glide for about 90 more. The finger lands five
        // frames in, and the limit of 10 pixels tells a stopped glide from one that runs on.
        Pull(pointer, kLawn, {0, -90}, 10);
        Hands().Release(pointer, kLawn + Vec2{0, -90});
        Wait(5 * kFrameSeconds);
        const float landed = canAt();
        Pull(pointer, kLawn, {}, 1);
        Wait(1);
        EXPECT_NEAR(canAt(), landed, 10) << "the glide runs on under the finger";
        const float held = canAt();
        Wait(1);
        EXPECT_EQ(canAt(), held);
        Hands().Release(pointer, kLawn);
        Wait(1);
    }
}

TEST_F(CameraTest, WheelAndPinchZoomWithinBounds) {
    Start();
    GetDriver().Wheel(1);
    Wait(2);
    EXPECT_NEAR(Eye().z - kRest.z, 1.6, 0.1);

    const Vec3 before = Eye();
    // Fingers closing from 300 to 200 move the camera back; x and y must not change with it.
    GetDriver().Pinch(300, 200, 0.5);
    Wait(2);
    EXPECT_NEAR(Eye().z - before.z, -3.3, 0.3);
    EXPECT_LT(Length(Eye().XY() - before.XY()), 0.01);

    // Fifty notches each way overshoot both ends, 5 near and -25 far. The second round starts from
    // the near limit and so crosses the whole range.
    for (const auto& [notches, limit] : {std::pair{10.0f, 5.0f}, {-10.0f, -25.0f}}) {
        for (int turn = 0; turn < 5; ++turn) {
            GetDriver().Wheel(notches);
            Wait(1.5);
        }
        EXPECT_NEAR(Eye().z, limit, 0.5);
    }
}

TEST_F(CameraTest, CreepsAgainstABoundAndDriftsBack) {
    Start();
    Pull(Input::kMouse, kLawn, {-2000, 0}, 50);
    EXPECT_NEAR(Eye().x, 24, 0.6);
    const float pushed = Eye().x;
    // Another 100 pixels past the bound move the camera by just 0.01, while the release lets it
    // fall back from about 24 to between 21.5 and 22.
    Hands().Move(Input::kMouse, kLawn + Vec2{-2100, 0});
    Step();
    EXPECT_NEAR(Eye().x - pushed, 0.01, 1e-4);
    Hands().Release(Input::kMouse, kLawn + Vec2{-2100, 0});
    Wait(1);
    EXPECT_NEAR(Eye().x, 21.75, 0.25);
}

TEST_F(CameraTest, FingersThatComeAndGoCauseNoJump) {
    Start();
    // The fingers are 400 by 600 pixels apart. Taking a change of finger for a movement would
    // throw the view by that much, though neither finger moves.
    Pull(0, kLawn, {}, 1);
    Pull(1, {600, 900}, {}, 1);
    Hands().Release(0, kLawn);
    Wait(0.1);
    Pull(0, kLawn, {}, 1);
    Hands().Release(0, kLawn);
    Hands().Release(1, {600, 900});
    Wait(1);
    EXPECT_LT(Length(Eye() - kRest), 1e-3);
}

TEST_F(CameraTest, StaysStillWhileLoadingUnderTheHudAndBehindAWindow) {
    const std::string buildings = "UIRoot/Bottom/MainGameUI(Clone)/Bottom/Scenes";
    // One second in, the game is still loading; the wait after the drag lets loading end, to show
    // that the drag is not made up for later.
    Start(1);
    GetDriver().Drag({200, 900}, {500, 900}, 0.5);
    Wait(4);
    EXPECT_EQ(Eye(), kRest);

    const Vec2 button = *ScreenCenter(Find(buildings));
    // Starts on a HUD button and ends over the open world: where the press began decides, not
    // where the pointer goes.
    Pull(Input::kMouse, button, {200, 400}, 10);
    Hands().Release(Input::kMouse, button + Vec2{200, 400});
    Wait(1);
    EXPECT_EQ(Eye(), kRest);

    Tap(buildings);
    GetDriver().Drag({10, 600}, {300, 600}, 0.3);
    GetDriver().Wheel(3);
    Wait(1);
    EXPECT_EQ(Eye(), kRest);
}

TEST_F(CameraTest, TheLatestScriptedMoveWinsAndEveryCallbackRuns) {
    Start();
    // Leaves a glide behind, which must not add to the scripted moves: the position below is
    // compared exactly.
    GetDriver().Drag({200, 900}, {500, 900}, 0.1);
    Game::GameManager& game = Game::GameManager::Inst();
    std::string arrivals;
    // The replaced move still reports its arrival, after the quicker one. The callbacks hold a
    // reference to arrivals, so the waits must let them run before the test ends.
    game.CameraMotion({9, 9, 0}, 1, SceneRoot(), [&] { arrivals += "slow "; });
    game.CameraMotion({-3, 2, 1}, 0.2f, SceneRoot(), [&] { arrivals += "quick "; });
    Wait(2);
    EXPECT_EQ(Eye(), (Vec3{-3, 2, 1}));
    // A move to where the camera already is reports at once and does not take its 5 s.
    game.CameraMotion(Eye(), 5, SceneRoot(), [&] { arrivals += "there"; });
    Wait(0.05);
    EXPECT_EQ(arrivals, "quick slow there");
}

TEST_F(CameraTest, OnlyATallerScreenWidensTheView) {
    // The angle grows with the height-to-width ratio beyond 16:9: 60 x (2340 / 1080) / (16 / 9) =
    // 73.125. At 2048 / 1536 = 1.33 the ratio is below that, and the angle stays 60.
    for (const auto& [size, degrees] : {std::pair{Vec2{1080, 2340}, 73.125f}, {Vec2{1536, 2048}, 60.0f}}) {
        EditSaves(AfterTutorial);
        options.size = size;
        Start(0.1);
        EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, degrees);
    }
}

TEST(CameraMoveTest, ShrinksAsTheCameraNears) {
    // From 5 to 7.5 the factor falls by 0.25, a pace that reaches zero at 10; the case at 12 shows
    // that it stops there and does not turn negative.
    for (const auto& [z, factor] : {std::pair{-30.0f, 1.6f}, {-10, 1}, {5, 0.5f}, {7.5f, 0.25f}, {12, 0}}) {
        EXPECT_FLOAT_EQ(Game::CameraMove::FactorAt(z), factor) << z;
    }
}

}  // namespace
}  // namespace Playtest
