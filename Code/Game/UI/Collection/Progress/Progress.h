// What quests and achievements share: a count on its way to a target.
#pragma once

#include <algorithm>
#include <string>

namespace Game {

struct Progress {
    int count = 0;
    int target = 0;

    bool Reached() const { return count >= target; }
    float Fill() const { return Reached() ? 1 : static_cast<float>(count) / static_cast<float>(target); }
    std::string Text() const { return std::to_string(std::min(count, target)) + "/" + std::to_string(target); }
};

}  // namespace Game
