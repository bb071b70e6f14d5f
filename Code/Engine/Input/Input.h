// Fingers, mouse and wheel as they stand in this frame: `Service<Input>()`. Positions are screen pixels from the bottom
// left. The mouse is not a touch, and only its left button counts.
#pragma once

#include <deque>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // The pointer id of the mouse; any other is a finger.
    static constexpr int kMouse = -1;

    // --- Fed by the host at any time. A press always lasts a frame, however soon its release follows.
    void Press(int pointer, Vec2 position) { queue_.push_back({pointer, position, TouchPhase::Began}); }
    void Move(int pointer, Vec2 position) { queue_.push_back({pointer, position, TouchPhase::Moved}); }
    void Release(int pointer, Vec2 position) { queue_.push_back({pointer, position, TouchPhase::Ended}); }
    // Notches; positive is away from the player.
    void Scroll(float notches) { queuedWheel_ += notches; }

    // --- Read by the game.
    // In the order in which they began; a finger is still listed in the frame in which it ends.
    const std::vector<Touch>& Touches() const { return touches_; }
    // The last known place of the mouse, or of the first finger.
    Vec2 MousePosition() const { return mousePosition_; }
    bool MouseDown() const { return !mouse_.empty() && mouse_.front().phase == TouchPhase::Began; }
    bool MouseHeld() const { return !mouse_.empty() && !MouseUp(); }
    bool MouseUp() const { return !mouse_.empty() && mouse_.front().phase == TouchPhase::Ended; }
    float Wheel() const { return wheel_; }
    // The finger or the pressed mouse with that id; null when it is not down.
    const Touch* Find(int pointer) const;

    // --- Called by the runtime.
    void BeginFrame();
    // Forgets every pointer, since releases that happen while the app has no focus are never reported.
    void Reset();

private:
    // False when the report has to wait for the next frame.
    bool Apply(const Touch& report);

    std::deque<Touch> queue_;
    std::vector<Touch> touches_, mouse_;
    Vec2 mousePosition_;
    float wheel_ = 0, queuedWheel_ = 0;
};

}  // namespace Engine
