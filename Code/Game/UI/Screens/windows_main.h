// The loading window. Opening it sets the saved world to work; then come the intro or the logo, and after them the HUD.
#pragma once

#include "Engine/Routines/Routine.h"
#include "Framework/UI/AWindow.h"

namespace Game {

class windows_main : public Framework::AWindow<> {
public:
    void Open() override;
    // Goes on to the game without the logo or the intro.
    Engine::Routine LoadingComplete();

private:
    void RegisterActions() override;
    Engine::Routine LoadGame();
    void FlyIn();
    void FirstStart() { StartGame(); }
    void StartGame();

    Framework::Field<Engine::Node> logo{this, "BG/logo"};
    Engine::Handle<Engine::Node> oj;  // the world's root
};

}  // namespace Game
