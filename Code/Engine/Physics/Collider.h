// A flat shape in its node's plane, for overlap queries by the node's layer and for taps.
// Template: `box: [w, h]`, `ellipse: [w, h]` or `polygon: [[x, y], ...]`; `center`; `outside: true` inverts it.
#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

class Collider : public Behaviour {
public:
    void Load(Settings& settings) override;

    // In the node's own space.
    bool Contains(Vec2 point) const;
    Vec2 Center() const;
    // A circle in the world, whatever its depth.
    bool Overlaps(Vec2 center, float radius) const;

private:
    std::vector<Vec2> outline_;
    bool outside_ = false;
};

// Whether the circle overlaps an enabled collider on that layer, at or under `area`. Nodes under `area` that are
// switched off do not count; `area` itself may be inactive, as an island is while it is being set up.
bool Overlaps(const Node& area, std::string_view layer, Vec2 center, float radius);

}  // namespace Engine
