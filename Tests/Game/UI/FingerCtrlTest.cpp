/*
 * Checks that a drag moves the panel and a pinch scales it, both gliding to their goal over
 * several frames. The tests feed finger positions to the Input service and run frames so that
 * FingerCtrl acts on them.
 */
#include "Game/UI/Screens/FingerCtrl.h"

#include "Engine/EngineTest.h"
#include "Engine/Input/Input.h"

namespace Game {
namespace {

using namespace Engine;

class FingerCtrlTest : public EngineTest {
protected:
    FingerCtrlTest() {
        panel.Add<FingerCtrl>();
        Frames(1);
    }
    // Moves both fingers before the frame runs, so they count as moving together.
    void Spread(float distance) {
        input.Move(0, {-distance / 2, 0});
        input.Move(1, {distance / 2, 0});
        Frames(1);
    }

    Node& panel = Make(R"({"name": "panel", "at": [10, 20]})");
    Input& input = Service<Input>();
};

TEST_F(FingerCtrlTest, ThePanelGlidesToWhereEachDragLeftIt) {
    // The second drag starts elsewhere, which shows that the panel follows the finger's movement
    // and not its position.
    for (const Vec2 start : {Vec2{100, 100}, Vec2{500, 700}}) {
        const Vec2 before = panel.offset.XY();
        input.Press(0, start);
        Frames(1);
        input.Move(0, start + Vec2{60, -30});
        Frames(2);
        EXPECT_NEAR(panel.offset.x - before.x, 10, 0.01) << "a sixth of the way in a frame";
        input.Release(0, start + Vec2{60, -30});
        Wait(2);
        EXPECT_NEAR(Length(panel.offset.XY() - before - Vec2{60, -30}), 0, 0.01);
    }
}

TEST_F(FingerCtrlTest, APinchScalesWithinItsLimitsAndNeedsBothFingersToMove) {
    input.Press(0, {-40, 0});
    input.Press(1, {40, 0});
    Frames(1);
    Spread(100);
    // Only one finger moves, so the scale stays at 1 however far apart they get.
    input.Move(1, {400, 0});
    Wait(2);
    EXPECT_FLOAT_EQ(panel.scale.x, 1);

    const std::pair<float, float> kScaleAtDistance[]{{160, 2}, {2000, 10}, {20, 0.2f}};
    for (const auto& [distance, scale] : kScaleAtDistance) {
        Spread(distance);
        Wait(2);
        EXPECT_NEAR(panel.scale.x, scale, 0.001) << distance;
    }
}

}  // namespace
}  // namespace Game
