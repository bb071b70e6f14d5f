/*
 * Polls the background load once a frame, keeps the new scene from taking over until progress
 * reaches kReady, and ends when the load is done.
 */
#include "Game/Managers/Loading.h"

#include "Engine/Core/Log.h"

namespace Game {

Engine::Routine Loading::LoadScene() {
    async = Engine::SceneLoad::Begin("Main");
    async->allowActivation = false;
    while (!async->isDone) {
        if (async->progress >= Engine::SceneLoad::kReady) {
            Engine::Log("{}", async->progress);
            async->allowActivation = true;
        }
        co_await Engine::NextFrame();
        Engine::Log("{}", async->progress);
    }
}

}  // namespace Game
