// What a behaviour derives from, beside Behaviour, to hear of taps and drags. An event goes from the widget under the
// pointer up to the nearest node that has a handler of its kind, and to all such handlers there. To take taps itself, a
// node with a handler needs a widget (a TapArea will do) under a canvas, and a Collider in the world.
#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

// In screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // since the last frame
};

class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Follows every down, also when the press turns into a drag, its node goes inactive or the app loses focus.
    virtual void OnPointerUp(const PointerEvent&) {}
    // The pressed pointer has left the node, or the press was called off.
    virtual void OnPointerExit(const PointerEvent&) {}
    // After the up, when the press ended on its node and neither scrolled a list nor panned the camera.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    // A press has begun on it, which may become a drag.
    virtual void OnGrab(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

}  // namespace Engine
