// Counts down a running speed-up and ends it: `Service<SpeedUpTimer>()`. It lives outside the HUD that shows it,
// because a change of language replaces the HUD.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Routines/Routine.h"

namespace Game {

class SpeedUpTimer : public Engine::Object {
public:
    static constexpr int kSeconds = 30;

    // From the beginning, also while it runs.
    void Start();
    bool IsRunning() const { return running_; }
    int SecondsLeft() const { return left_; }

    Engine::Event<> changed;

private:
    Engine::Routine SpeedUp();

    int routine_ = 0;
    int left_ = 0;
    bool running_ = false;
};

}  // namespace Game
