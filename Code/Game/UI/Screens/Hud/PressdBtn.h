// Upgrades the offered worker again and again while the button of the HUD's upgrade panel is held.
#pragma once

#include "Game/UI/Shared/HoldButton.h"

namespace Game {

class PressdBtn : public HoldButton {
public:
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

private:
    void Repeat() override;
};

}  // namespace Game
