// What lies under a point of the screen: widgets from front to back as they are drawn, then colliders.
#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Node.h"

namespace Engine {

struct DrawItem;

struct Hit {
    Node* node = nullptr;     // the frontmost thing that takes taps; null when there is none
    Node* tapped = nullptr;   // the nearest node at or above it with a PointerHandler
    Node* dragged = nullptr;  // likewise with a DragHandler
    bool onScreen = false;    // `node` is under a screen canvas
};

// What a press at this point, in screen pixels, would reach.
Hit HitTest(Vec2 point);

// The middle of the node's collider or rectangle as it would be drawn now, in screen pixels, which may lie off the
// screen. None when it is behind the camera.
std::optional<Vec2> ScreenCenter(const Node& node);
// The same by the last layout, which is much cheaper.
std::optional<Vec2> LaidOutCenter(const Node& node);

// The same two for asking many times over, while the scene is as BuildDrawList has just left it.
Hit HitTest(Vec2 point, const std::vector<DrawItem>& items);
std::optional<Vec2> LaidOutCenter(const Node& node);

// The point of the node's own plane that is drawn at these screen pixels; none when that plane is not to be seen.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 point);

}  // namespace Engine
