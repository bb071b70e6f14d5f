// The game's two whole-screen states: loading, and playing with the HUD.
#pragma once

#include "Framework/ScreenViews/IScreenView.h"

namespace Game {

class ScreenView_Main : public Framework::IScreenView {
public:
    void BeginInit() override;
    void BeginExit() override;
};

// Shows the HUD, which the loading window has loaded.
class ScreenView_Game : public Framework::IScreenView {
public:
    void BeginInit() override;
    void BeginExit() override;
};

}  // namespace Game
