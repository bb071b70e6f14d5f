// The paths of numbered pictures that several windows show.
#pragma once

#include <string>

namespace Game {

// The numbers start at 1: kind 0 has picture 1.
inline std::string CollectiblePicture(int number) { return "image/collection/" + std::to_string(number); }

}  // namespace Game
