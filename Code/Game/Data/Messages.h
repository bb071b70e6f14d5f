// Payloads of messages that the world and the windows share.
#pragma once

#include "Engine/Core/Math.h"

namespace Game {

// Something that is to fly across the HUD.
struct GetCoinMsg {
    Engine::Vec3 v;  // where it starts, in screen pixels
    int index = 0;   // a collectible's picture number
};

}  // namespace Game
