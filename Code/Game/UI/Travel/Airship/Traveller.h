// The person who flies with the airship: how the windows show them, and their getting on and off in the world.
#pragma once

#include <string>

#include "Game/Data/DataAsset.h"
#include "Game/Data/People.h"

namespace Engine {
class Node;
}

namespace Game {

std::string SkinOf(const DataAsset::TinyMan& man);

Engine::Node& WorldAirship();
// These move the person with that index in LToyman from the island to the airship, and back.
void Embark(int man);
void Disembark(int man);

}  // namespace Game
