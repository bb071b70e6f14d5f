/*
 * Holds vector lengths, rounding, colour parsing and the building and inverting of affine maps. A
 * map is three axis vectors and an origin, so its inverse comes from cross products of the axes.
 */
#include "Engine/Core/Math.h"

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

}  // namespace

float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2.
int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // Refuses trailing characters that are not hex digits; a bare '#' passes here but fails on its
    // length below.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    const auto channel = [bits](int shift, unsigned mask) {
        return static_cast<float>((bits >> shift) & mask) / static_cast<float>(mask);
    };
    switch (text.size()) {
        // One digit per channel, over 15: "#f80" gives 1, 0.533 and 0.
        case 3: return Color{channel(8, 15), channel(4, 15), channel(0, 15), 1};
        case 6: return Color{channel(16, 255), channel(8, 255), channel(0, 255), 1};
        case 8: return Color{channel(24, 255), channel(16, 255), channel(8, 255), channel(0, 255)};
        default: return std::nullopt;
    }
}

Affine Affine::From(Vec3 position, float rotation, Vec2 scale, float yaw) {
    Affine map{{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, 1}, {}};
    if (rotation != 0) {
        const float c = std::cos(rotation * kRadiansPerDegree), s = std::sin(rotation * kRadiansPerDegree);
        map.x = Vec3{c, s, 0} * scale.x;
        map.y = Vec3{-s, c, 0} * scale.y;
    }
    if (yaw != 0) {
        const float c = std::cos(yaw * kRadiansPerDegree), s = std::sin(yaw * kRadiansPerDegree);
        // Multiplied from the left, so yaw acts after scale and rotation; the origin is set last
        // and is not turned.
        map = Affine{{c, 0, -s}, {0, 1, 0}, {s, 0, c}, {}} * map;
    }
    map.origin = position;
    return map;
}

std::optional<Affine> Affine::Inverse() const {
    const float volume = Dot(x, Cross(y, z));
    // Flattened axes, as from a scale of 0, have no inverse.
    if (std::abs(volume) < 1e-20f) return std::nullopt;
    const Vec3 a = Cross(y, z) / volume, b = Cross(z, x) / volume, c = Cross(x, y) / volume;
    Affine inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
    // Chosen so that the old origin maps back to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace Engine
