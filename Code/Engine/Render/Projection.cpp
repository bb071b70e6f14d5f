/*
 * Maps between a node's flat local plane and the screen, dividing by depth on the way out and
 * undoing that on the way back.
 */
#include "Engine/Render/Projection.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::optional<Vec2> Projection::ToScreen(Vec2 local) const {
    const Vec3 point = map.Point(WithZ(local, 0));
    if (!(point.z >= kNearestDepth)) return std::nullopt;
    return point.XY() / point.z;
}

std::optional<Vec2> Projection::ToLocal(Vec2 screen) const {
    // Local points have z = 0, so the origin can take the place of the z axis. The inverse then
    // turns (x, y, 1) on the screen into the local point over its depth, with 1 / depth as z.
    const auto inverse = Affine{map.x, map.y, map.origin, {}}.Inverse();
    if (!inverse) return std::nullopt;
    const Vec3 overDepth = inverse->Direction(WithZ(screen, 1));
    // Zero or less means that the plane is not in front of the viewer there.
    if (overDepth.z <= 0) return std::nullopt;
    return overDepth.XY() / overDepth.z;
}

std::optional<Rect> Projection::Bounds(const Rect& local) const {
    std::optional<Rect> bounds;
    for (const Vec2 corner : {local.min, local.max, {local.min.x, local.max.y}, {local.max.x, local.min.y}}) {
        const auto at = ToScreen(corner);
        if (!at) return std::nullopt;
        const Rect before = bounds.value_or(Rect{*at, *at});
        bounds = Rect{{std::min(before.min.x, at->x), std::min(before.min.y, at->y)},
                      {std::max(before.max.x, at->x), std::max(before.max.y, at->y)}};
    }
    return bounds;
}

float Projection::PixelsPerUnit() const {
    // The root of the area's scale at the origin: stretching by 2 and 8 at a depth of 1 gives 4.
    return std::sqrt(std::abs(map.x.x * map.y.y - map.x.y * map.y.x)) / std::max(map.origin.z, kNearestDepth);
}

}  // namespace Engine
