// Keeps overflowed arithmetic out of places that cannot hold it, such as a save file.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

// 0 for what is not a number, and the largest float of its sign for an infinity.
inline float Finite(float value) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    return std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest);
}

}  // namespace Engine
