// A convex polygon on the screen, which can be cut along a line of the screen or of its texture.
#pragma once

#include <algorithm>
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

    // Only the corners in use are written or copied: polygons are cut many times a frame.
    Polygon() {}
    Polygon(const Polygon& other) : count_(other.count_) { std::copy_n(other.corners_, count_, corners_); }
    Polygon& operator=(const Polygon& other) {
        count_ = other.count_;
        std::copy_n(other.corners_, count_, corners_);
        return *this;
    }
    ~Polygon() {}

    void Add(const Vertex& corner) {
        if (count_ < kCapacity) corners_[count_++] = corner;
    }
    bool Empty() const { return count_ < 3; }
    std::span<Vertex> Corners() { return {corners_, count_}; }
    std::span<const Vertex> Corners() const { return {corners_, count_}; }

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
    static constexpr size_t kCapacity = kMostCorners + kMostCuts + kMostTrims;
    union {
        Vertex corners_[kCapacity];
    };
    size_t count_ = 0;
};

}  // namespace Engine
