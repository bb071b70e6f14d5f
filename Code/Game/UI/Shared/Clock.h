// How a countdown is written.
#pragma once

#include <fmt/core.h>

#include <string>

namespace Game {

// Minutes and seconds: "02:30".
inline std::string ClockText(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

}  // namespace Game
