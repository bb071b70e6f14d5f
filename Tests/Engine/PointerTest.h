// An engine fixture with a screen canvas and a finger. Points are canvas units from the middle of the screen.
#pragma once

#include "Engine/EngineTest.h"
#include "Engine/Input/Input.h"

namespace Engine {

class PointerTest : public EngineTest {
protected:
    // A screen canvas with these children, written as JSON.
    static Node& Show(std::string_view children) {
        return Make(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", children));
    }

    Vec2 Pixel(Vec2 point) const { return point + platform.screenSize / 2; }
    void Press(Vec2 point) {
        Service<Input>().Press(0, Pixel(point));
        Frames(1);
    }
    void Move(Vec2 point) {
        Service<Input>().Move(0, Pixel(point));
        Frames(1);
    }
    void Release(Vec2 point) {
        Service<Input>().Release(0, Pixel(point));
        Frames(1);
    }
    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }
    // Leaves the finger down.
    void Drag(Vec2 from, Vec2 to) {
        constexpr float kSteps = 10;
        Press(from);
        for (float step = 1; step <= kSteps; ++step) Move(Lerp(from, to, step / kSteps));
    }
};

}  // namespace Engine
