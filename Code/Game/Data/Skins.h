// The rigs of people, insects, airships and the piggy bank number their skins.
#pragma once

#include <string>

namespace Game {

// A person's number is his id in the Tinyman table.
inline std::string SkinOf(int number) { return "skin" + std::to_string(number); }

}  // namespace Game
