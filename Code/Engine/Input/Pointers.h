// Turns each frame's input into pointer events: `Service<Pointers>()`. It follows one press at a time; a second finger
// makes a pinch of it, which taps nothing.
#pragma once

#include <optional>

#include "Engine/Input/HitTest.h"
#include "Engine/Input/PointerHandler.h"

namespace Engine {

struct Touch;

class Pointers {
public:
    // The press under way began on a widget of a screen canvas, so it is not meant for the camera.
    bool PressIsOnScreenWidget() const { return press_ && press_->onScreen; }
    // This frame's turn of the wheel happened over such a widget.
    bool WheelIsOnScreenWidget() const { return wheelOnScreen_; }

    // --- Called by the runtime.
    void Dispatch();
    // Ends the press under way without a click.
    void Cancel();

private:
    struct Press {
        int pointer = 0;
        PointerEvent event;
        bool onScreen = false;
        Handle<Node> pressed, draggable;
        bool moved = false, dragging = false, inside = true;
    };

    void Begin(const Touch& touch);
    void Follow(Vec2 position);
    void Finish();
    void CallOffTap();
    void EndDrag();
    bool IsOverPressed() const;
    void TurnWheel(Vec2 position, float notches);

    std::optional<Press> press_;
    bool wheelOnScreen_ = false;
};

}  // namespace Engine
