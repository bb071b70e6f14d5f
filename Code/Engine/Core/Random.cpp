/*
 * Steps a 64-bit state, mixes its bits and reduces the result to a range; Random() hands out the
 * generator seeded from the platform.
 */
#include "Engine/Core/Random.h"

#include "Engine/Platform/Platform.h"
#include "Engine/Runtime.h"

namespace Engine {
namespace {

struct SeededGenerator {
    Generator generator{GetPlatform().seed};
};

}  // namespace

// SplitMix64: small, and the same on every machine, which the standard distributions are not.
std::uint64_t Generator::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Generator::Int(int min, int end) {
    if (end <= min) return min;
    // Widened first, since the span can exceed an int: -2000000000 to 2000000000 spans 4000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Generator::Float(float min, float max) {
    // A float holds 24 bits exactly, so the largest draw, 16777215, gives a fraction of exactly 1.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
}

Generator& Random() { return Service<SeededGenerator>().generator; }

}  // namespace Engine
