/*
 * Begin starts a routine on the scene root and returns a state shared with it: the routine writes
 * progress and isDone, and the holder may clear allowActivation to delay the switch.
 */
#include "Engine/Scene/SceneLoad.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"

namespace Engine {
namespace {

Routine Run(std::shared_ptr<SceneLoad> load, std::string name) {
    co_await NextFrame();
    if (const auto scene = Resources::Load<Template>("Scenes/" + name)) {
        load->progress = SceneLoad::kReady;
        // The wait comes before the test, so progress stays at kReady for a frame even when
        // activation is already allowed.
        do {
            co_await NextFrame();
        } while (!load->allowActivation);
        Service<Scene>().Load(*scene);
        load->progress = 1;
    } else {
        LogError("there is no scene \"{}\"", name);
    }
    load->isDone = true;
}

}  // namespace

std::shared_ptr<SceneLoad> SceneLoad::Begin(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    StartRoutine(SceneRoot(), Run(load, name));
    return load;
}

}  // namespace Engine
