// Counts a saved number of seconds down in place, so the save is always current. Time away is not its concern: the
// world root takes each absence off all saved countdowns, once, and a running one goes on from what it finds.
#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Event.h"

namespace Game {

class SavedCountdown {
public:
    // Finds the number anew each time, since the lists of the save move as they grow.
    using Field = std::function<int&()>;

    SavedCountdown(Engine::Owner owner, Field field) : owner_(std::move(owner)), field_(std::move(field)) {}

    int Left() const { return field_(); }
    // Counts from what is saved, beginning in the next frame. It replaces a count that is running.
    void Start(Engine::Action onEnd);
    void Start(int seconds, Engine::Action onEnd);

private:
    Engine::Owner owner_;
    Field field_;
    std::unique_ptr<Engine::Object> run_;  // owns the routine
};

}  // namespace Game
