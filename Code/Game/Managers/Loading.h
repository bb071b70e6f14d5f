// For a loading scene: loads "Main" in the background and lets it take over when it is ready. The shipped game starts
// in "Main" itself.
#pragma once

#include <memory>

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneLoad.h"

namespace Game {

class Loading : public Engine::Behaviour {
public:
    Engine::Routine LoadScene();

private:
    std::shared_ptr<Engine::SceneLoad> async;
};

}  // namespace Game
