// All that is showing, from back to front: the world, then the screen's canvases. Drawing runs through it forwards and
// hit-testing backwards, so a tap lands on what is seen.
#pragma once

#include <vector>

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Projection.h"

namespace Engine {

struct DrawItem {
    Drawable* drawable = nullptr;
    Projection projection;  // of its node
    Rect clip;              // the part of the screen that it may cover
    float opacity = 1;      // its node's and all above; an item is listed even at 0
    Color tint;             // its node's and all above, up to the nearest canvas
    bool onScreen = false;  // under a screen canvas
    bool onCanvas = false;  // under any canvas
    int order = 0;
    float height = 0;  // world y of the node that sorts it
};

// Lays the scene out and lists it. The list is good until the scene next changes.
std::vector<DrawItem> BuildDrawList();

// Of any node, as it was last laid out; none for a node in the world while there is no camera.
std::optional<Projection> ProjectionOf(const Node& node);

}  // namespace Engine
