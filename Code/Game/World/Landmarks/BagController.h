// The storage chest's button, which opens the bag.
#pragma once

#include "Game/World/Landmarks/Landmark.h"

namespace Game {

class BagController : public Landmark {
    void Click() override;
};

}  // namespace Game
