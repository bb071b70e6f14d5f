// Counts the trip's running event down in the save, and tells the HUD. It is `Service<TripClock>()`, and not part of a
// window, because an event goes on while no airship window is loaded.
#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Routines/Routine.h"

namespace Game {

class TripClock {
public:
    static constexpr int kEventSeconds = 120;

    // Replaces a count that is running.
    void Start(int seconds);
    // At the start of the game: goes on with the event that the save holds, if any.
    void Resume();
    // The share of the event that has passed.
    float Progress() const;

    Engine::Event<> onTick;
    Engine::Event<> onEnd;

private:
    void Run(int max);
    Engine::Routine onMission(int max);

    std::unique_ptr<Engine::Object> run_;  // owns the routine
    int length_ = kEventSeconds;
};

}  // namespace Game
