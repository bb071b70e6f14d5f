// The billboard's button, which opens the list of staged rewards.
#pragma once

#include "Game/World/Landmarks/Landmark.h"

namespace Game {

class BillboardController : public Landmark {
    void Click() override;
};

}  // namespace Game
