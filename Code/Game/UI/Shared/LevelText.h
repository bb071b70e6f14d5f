// How the level of a building, a worker or the piggy bank is written.
#pragma once

#include <string>

namespace Game {

inline std::string LevelText(int level) { return "Lv" + std::to_string(level); }

}  // namespace Game
