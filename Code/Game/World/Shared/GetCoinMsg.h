// The payload of Msg_CoinAnim and Msg_CollectAnim: something that is to fly from the world into the HUD.
#pragma once

#include "Engine/Core/Math.h"

namespace Game {

struct GetCoinMsg {
    Engine::Vec3 v;  // where it starts, in screen pixels
    int index = 0;   // a coin's order in its burst, from 0; a collectible's picture number, from 1
};

}  // namespace Game
