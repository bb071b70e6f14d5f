// Where a node's plane appears on the screen, whose pixels count from the bottom left.
#pragma once

#include <optional>

#include "Engine/Core/Math.h"

namespace Engine {

struct Projection {
    // Nothing nearer to the eye than this is seen.
    static constexpr float kNearestDepth = 0.1f;
    // The map of a space whose x and y already are screen pixels.
    static constexpr Affine kFlat{{1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 1}};

    // Takes a local point to (x * depth, y * depth, depth).
    Affine map = kFlat;

    // Each gives none for what lies behind the eye, and ToLocal also for a plane that is scaled to nothing.
    std::optional<Vec2> ToScreen(Vec2 local) const;
    std::optional<Vec2> ToLocal(Vec2 screen) const;
    // The smallest screen rectangle around a local one.
    std::optional<Rect> Bounds(const Rect& local) const;
    // How many pixels a local unit covers at the origin.
    float PixelsPerUnit() const;
};

}  // namespace Engine
