// The telescope: a tap hides the HUD, for taking in the view, and the next one brings it back.
#pragma once

#include "Engine/Input/PointerHandler.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class CanTest : public Engine::Behaviour, public Engine::PointerHandler {
public:
    void OnPointerClick(const Engine::PointerEvent&) override;

private:
    bool isOpen = true;  // the HUD is shown
};

}  // namespace Game
