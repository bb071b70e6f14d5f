// Something on the first island that answers a tap on its button, from the moment the game proper has begun.
#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

class Landmark : public Engine::Behaviour {
protected:
    void Start() override;
    virtual void Click() = 0;
    virtual Engine::Node& ButtonNode() const { return GetNode(); }
};

}  // namespace Game
