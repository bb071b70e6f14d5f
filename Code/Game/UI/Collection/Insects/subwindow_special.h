// The HUD's panel that hands out the special egg.
#pragma once

#include "Engine/UI/Button.h"
#include "Framework/UI/AWindow.h"

namespace Game {

class subwindow_special : public Framework::AWindow<> {
public:
    void Init() override { GetBt->onClick.Add(this, &subwindow_special::GetBtClick); }

private:
    void GetBtClick();

    Framework::Field<Engine::Button> GetBt{this, "BG/Button"};
};

}  // namespace Game
