// Chance. The game draws from one generator that the platform seeds, so the same seed and inputs give the same game.
#pragma once

#include <cstdint>

namespace Engine {

class Generator {
public:
    explicit Generator(std::uint64_t seed = 0) : state_(seed) {}

    // From `min` up to but not including `end`; `min` when that range is empty.
    int Int(int min, int end);
    // From `min` to `max`, both included.
    float Float(float min = 0, float max = 1);

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

// The game's generator.
Generator& Random();

// True with this probability, by the game's generator.
inline bool Chance(float probability) { return Random().Float() <= probability; }

}  // namespace Engine
