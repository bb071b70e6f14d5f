// The game's entry point, for the host, the playtest driver and the tests.
#pragma once

namespace Game {

struct StartOptions {
    bool log = false;  // writes the gated log, whatever the scene's logging switch says
};

// Fills the current runtime's tables of managers, windows, screen views and behaviours.
void Register();

// Registers and loads the scene; the game begins with the runtime's next frame. When a bundle of the package is missing
// or is not what its name says, the run fails.
void Start(StartOptions options = {});

}  // namespace Game
