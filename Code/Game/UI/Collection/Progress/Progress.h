// What quests and achievements share: a count on its way to a target, and the effect of a claim.
#pragma once

#include <algorithm>
#include <string>

#include "Engine/Scene/Node.h"

namespace Game {

struct Progress {
    int count = 0;
    int target = 0;

    bool Reached() const { return count >= target; }
    float Fill() const { return Reached() ? 1 : static_cast<float>(count) / static_cast<float>(target); }
    std::string Text() const { return std::to_string(std::min(count, target)) + "/" + std::to_string(target); }
};

// An effect plays whenever its node is shown.
inline void ReplayEffect(Engine::Node& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

}  // namespace Game
