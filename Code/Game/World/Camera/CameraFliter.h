// The place for an image effect on a camera. It keeps the effect's shader and material, and leaves the image as it is.
#pragma once

#include <optional>
#include <string>

#include "Engine/Scene/Settings.h"

namespace Game {

class CameraFliter : public Engine::Behaviour {
public:
    struct Material {
        std::string shader;
    };

    void Load(Engine::Settings& settings) override { settings.Read("curtshader", curtshader); }

    // Made on first use, and never saved.
    const Material& material() { return curmaterial ? *curmaterial : curmaterial.emplace(Material{curtshader}); }

private:
    std::string curtshader;
    std::optional<Material> curmaterial;
};

}  // namespace Game
