// Loads a scene over the coming frames while the present one plays on, and then puts it in the present one's place.
#pragma once

#include <memory>
#include <string>

namespace Engine {

struct SceneLoad {
    // Progress stops here until activation is allowed.
    static constexpr float kReady = 0.9f;

    // A scene that does not exist is logged, and its load is done without having replaced anything.
    static std::shared_ptr<SceneLoad> Begin(const std::string& name);

    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

}  // namespace Engine
