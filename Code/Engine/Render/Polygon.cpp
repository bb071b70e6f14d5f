/*
 * Cuts convex polygons and measures them. Every cut goes through SplitOffBy, which walks the sides
 * once and shares the corners on the edge between both parts; Clip and ClipOnSurface make up to
 * two such cuts and keep the middle. Cuts along x or y are straight on the screen, those along u
 * and v on the surface, and Crossing converts between the two by depth.
 */
#include "Engine/Render/Polygon.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Math.h"

namespace Engine {
namespace {

using Vertex = Polygon::Vertex;

// Along a shorter side, rounding says more than the texture does.
constexpr float kShortestSidePixels = 0.05f;

// Where the side from `low` up to `high` meets the edge. Under perspective, the share of the way on the screen is not
// that on the surface.
template <class Measure>
Vertex Crossing(const Vertex& low, const Vertex& high, Measure measure, bool ofScreen, float edge) {
    const float share = (edge - measure(low)) / (measure(high) - measure(low));
    // With depths of 1 at low and 3 at high, halfway on the screen is 0.5 * 1 / 2 = 0.25 of the
    // way on the surface. The line for onScreen undoes this: 0.25 * 3 / 1.5 = 0.5.
    const float onSurface = ofScreen ? share * low.depth / Lerp(high.depth, low.depth, share) : share;
    Vertex result = low;
    result.depth = Lerp(low.depth, high.depth, onSurface);
    const float onScreen = ofScreen ? share : share * high.depth / result.depth;
    result.x = Lerp(low.x, high.x, onScreen);
    result.y = Lerp(low.y, high.y, onScreen);
    result.u = Lerp(low.u, high.u, onSurface);
    result.v = Lerp(low.v, high.v, onSurface);
    for (size_t i = 0; i < std::size(result.color); ++i) {
        result.color[i] = static_cast<std::uint8_t>(Lerp(low.color[i], high.color[i], onSurface) + 0.5f);
    }
    return result;
}

// Takes away what lies below `edge` and returns it.
template <class Measure, class Settle>
Polygon SplitOffBy(Polygon& polygon, Measure measure, bool ofScreen, float edge, Settle settle) {
    Polygon below, rest;
    const auto corners = polygon.Corners();
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vertex &a = corners[i], &b = corners[(i + 1) % corners.size()];
        // A corner exactly on the edge goes to both parts. The strict test further down then adds
        // no second corner at the same place.
        if (measure(a) <= edge) below.Add(a);
        if (measure(a) >= edge) rest.Add(a);
        // Sorting by measure makes the result independent of the direction in which the side is
        // walked, and keeps the divisor in Crossing above zero.
        const Vertex &low = measure(a) < measure(b) ? a : b, &high = measure(a) < measure(b) ? b : a;
        if (measure(low) < edge && edge < measure(high)) {
            Vertex crossing = Crossing(low, high, measure, ofScreen, edge);
            settle(crossing);
            below.Add(crossing);
            rest.Add(crossing);
        }
    }
    // Written only now, because `corners` looks into this polygon.
    polygon = rest;
    return below;
}

}  // namespace

Polygon::Range Polygon::Extent(Axis axis) const {
    if (count_ == 0) return {0, 0};
    Range range{corners_[0].*axis, corners_[0].*axis};
    for (const Vertex& corner : Corners()) {
        range = {std::min(range.least, corner.*axis), std::max(range.most, corner.*axis)};
    }
    return range;
}

// The comparison is exact, so a side that is off by a rounding error counts as slanting. An empty
// polygon can pass, so callers must rule that out themselves.
bool Polygon::IsUpright() const {
    for (size_t i = 0, before = count_ - 1; i < count_; before = i++) {
        if (corners_[before].x != corners_[i].x && corners_[before].y != corners_[i].y) return false;
    }
    return true;
}

float Polygon::Shrink() const {
    const auto square = [](float x, float y) { return x * x + y * y; };
    float most = 0;
    for (size_t i = 0, before = count_ - 1; i < count_; before = i++) {
        const Vertex &a = corners_[before], &b = corners_[i];
        const float pixels = square(b.x - a.x, b.y - a.y);
        // Squares are compared, and one root is taken at the end. A side of 100 pixels that covers
        // 200 texture units gives 2.
        if (pixels > square(kShortestSidePixels, 0)) most = std::max(most, square(b.u - a.u, b.v - a.v) / pixels);
    }
    return std::sqrt(most);
}

void Polygon::Clip(Axis axis, Range range) {
    const Range extent = Extent(axis);
    if (!(extent.most > range.least && extent.least < range.most)) count_ = 0;
    if (Empty()) return;
    if (extent.least < range.least) SplitOff(axis, range.least);
    // SplitOff returns the part below the edge, which is the one to keep here, while the cut at
    // range.least drops it.
    if (extent.most > range.most) *this = SplitOff(axis, range.most);
}

Polygon Polygon::SplitOff(Axis axis, float edge) {
    // x and y need the correction for perspective.
    const bool ofScreen = axis == &Vertex::x || axis == &Vertex::y;
    // Setting the coordinate to `edge` itself removes the rounding, so neighbouring pieces meet
    // exactly and IsUpright still holds after a cut.
    return SplitOffBy(
        *this, [axis](const Vertex& corner) { return corner.*axis; }, ofScreen, edge,
        [&](Vertex& crossing) { crossing.*axis = edge; });
}

void Polygon::ClipOnSurface(Vec2 across, Range range, float slack) {
    const auto measure = [across](const Vertex& corner) { return across.x * corner.u + across.y * corner.v; };
    const auto settle = [](Vertex&) {};
    if (Empty()) return;
    Range extent{measure(corners_[0]), measure(corners_[0])};
    for (const Vertex& corner : Corners()) {
        extent = {std::min(extent.least, measure(corner)), std::max(extent.most, measure(corner))};
    }
    if (!(extent.most > range.least && extent.least < range.most)) count_ = 0;
    if (Empty()) return;
    // The slack decides only whether to cut, not where. With a most of 100 and a slack of 8, a
    // reach of 106 stays and one of 110 is cut back to 100.
    if (extent.least < range.least - slack) SplitOffBy(*this, measure, false, range.least, settle);
    if (extent.most > range.most + slack) *this = SplitOffBy(*this, measure, false, range.most, settle);
}

}  // namespace Engine
