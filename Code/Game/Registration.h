// The game's entry point, for the host, the playtest driver and the tests.
#pragma once

namespace Game {

struct StartOptions {
    bool log = false;  // turns the scene's logging switch on
};

// Fills the current runtime's tables of managers, windows, screen views and behaviours.
void Register();

// Registers and loads the scene; the game begins with the runtime's next frame. Without a scene the run fails.
void Start(StartOptions options = {});

}  // namespace Game
