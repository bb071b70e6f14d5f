// The portal. A tap gives a glimpse of a far island or, when all its lamps are lit, opens the way to the second one.
#pragma once

#include "Game/World/Landmarks/Landmark.h"

namespace Game {

class PortalController : public Landmark {
public:
    void Load(Engine::Settings& settings) override;

private:
    void Click() override;
    Engine::Node& ButtonNode() const override;
    void OpenTheWay();
    void Preview();

    int childcount = 0;  // lamps
    int index = 0;       // of the island that is glimpsed
};

}  // namespace Game
