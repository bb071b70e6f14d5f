// A convex polygon on the screen, which can be cut along a line of the screen or of its texture.
#pragma once

#include <array>
#include <span>

#include "Engine/Core/Math.h"
#include "Engine/Platform/Graphics.h"

namespace Engine {

class Polygon {
public:
    using Vertex = Graphics::Vertex;
    using Axis = float Vertex::*;  // x, y, u or v

    // Each side of a clip rectangle, and each of a tile, can add one corner to those that it starts with.
    static constexpr size_t kMostCorners = 12, kMostCuts = 8;
    // And each line that trims off what shows nothing.
    static constexpr size_t kMostTrims = 8;

    struct Range {
        float least, most;
    };

    void Add(const Vertex& corner) {
        if (count_ < corners_.size()) corners_[count_++] = corner;
    }
    bool Empty() const { return count_ < 3; }
    std::span<Vertex> Corners() { return {corners_.data(), count_}; }
    std::span<const Vertex> Corners() const { return {corners_.data(), count_}; }

    Range Extent(Axis axis) const;
    // Whether it is a rectangle whose sides run along the screen's.
    bool IsUpright() const;
    // How many units of the texture go to a pixel, along the side where they are the most.
    float Shrink() const;

    // Keeps what lies within the range.
    void Clip(Axis axis, Range range);
    // Keeps what lies within the range along a direction of the texture, where `across` weighs u and v. A side that
    // reaches less than `slack` beyond the range is left whole.
    void ClipOnSurface(Vec2 across, Range range, float slack = 0);
    // Takes away what lies below `edge`, and returns it. Both parts get the same corners, so no crack shows.
    Polygon SplitOff(Axis axis, float edge);

private:
    std::array<Vertex, kMostCorners + kMostCuts + kMostTrims> corners_;
    size_t count_ = 0;
};

}  // namespace Engine
