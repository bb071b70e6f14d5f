// The second kind of airship, whose trips are a plain count of seconds in DataAsset::shipdataB. It sits beside the
// ShipController, which does the flying, and takes over its tap. The shipped scene does not use it.
#pragma once

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class ShipController;

class ShipControllerB : public Engine::Behaviour {
public:
    void SetShip(int index);
    // The departure; the count begins when the airship is out of sight.
    void onDisVisible();
    // The sign on the airship that a trip waits to be collected.
    void ShowReward(bool waiting);

private:
    // Goes on with a saved trip.
    void Start() override;
    Engine::Routine Travel();
    ShipController& Flight() const;
};

}  // namespace Game
