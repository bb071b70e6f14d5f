/*
 * Keeps a shape as a ring of corners in the node's own space and answers whether a point lies in
 * it or a circle overlaps it. Load turns box, ellipse and polygon settings into such corners, so
 * the queries need just one method. The free Overlaps walks a tree of nodes and asks the colliders
 * on one layer.
 */
#include "Engine/Physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Node.h"
#include "Engine/Scene/Settings.h"

namespace Engine {
namespace {

constexpr int kEllipseCorners = 32;

float DistanceToEdge(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    const float along = edge == Vec2{} ? 0 : Clamp01(Dot(point - from, edge) / Dot(edge, edge));
    return Length(point - Lerp(from, to, along));
}

}  // namespace

void Collider::Load(Settings& settings) {
    Vec2 size, center;
    if (settings.Read("box", size)) {
        const Vec2 half = size / 2;
        outline_ = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    } else if (settings.Read("ellipse", size)) {
        for (int i = 0; i < kEllipseCorners; ++i) {
            // Corners lie 11.25 degrees apart on the ellipse, so the straight sides run slightly
            // inside it.
            const float angle = 360 * kRadiansPerDegree * static_cast<float>(i) / kEllipseCorners;
            outline_.push_back(Vec2{std::cos(angle), std::sin(angle)} * size / 2);
        }
    } else {
        for (const Value& corner : settings.Take("polygon").Items()) {
            outline_.push_back({corner[0].AsFloat(), corner[1].AsFloat()});
        }
        settings.Expect("polygon", outline_.size() >= 3, "needs three corners, where there is no box or ellipse");
    }
    settings.Read("center", center);
    for (Vec2& corner : outline_) corner += center;
    settings.Read("outside", outside_);
}

bool Collider::Contains(Vec2 point) const {
    bool inside = false;
    for (size_t i = 0; i < outline_.size(); ++i) {
        const Vec2 a = outline_[i], b = outline_[(i + 1) % outline_.size()];
        // Counts the sides crossed by a ray to the right; an odd count is inside. In a box of 4 by
        // 2 the point (1, 0) passes x = 2 but not x = -2: one crossing. Level sides fail the first
        // test, so b.y - a.y is not zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) {
            inside = !inside;
        }
    }
    return inside != outside_;
}

Vec2 Collider::Center() const {
    Vec2 center;
    for (const Vec2 corner : outline_) center += corner / static_cast<float>(outline_.size());
    return center;
}

bool Collider::Overlaps(Vec2 center, float radius) const {
    const Affine toWorld = GetNode().ToWorld();
    const std::optional<Affine> toLocal = toWorld.Inverse();
    if (!toLocal) return false;
    if (Contains(toLocal->Point(WithZ(center, toWorld.origin.z)).XY())) return true;
    // Distances are measured between corners in the world, so that the node's scale does not
    // distort the radius.
    const auto corner = [&](size_t i) { return toWorld.Point(WithZ(outline_[i % outline_.size()], 0)).XY(); };
    for (size_t i = 0; i < outline_.size(); ++i) {
        if (DistanceToEdge(center, corner(i), corner(i + 1)) < radius) return true;
    }
    return false;
}

bool Overlaps(const Node& area, std::string_view layer, Vec2 center, float radius) {
    const Collider* collider = area.layer == layer ? area.TryGet<Collider>() : nullptr;
    if (collider && collider->Enabled() && collider->Overlaps(center, radius)) return true;
    return std::ranges::any_of(area.Children(), [&](const std::unique_ptr<Node>& child) {
        return child->Active() && Overlaps(*child, layer, center, radius);
    });
}

}  // namespace Engine
