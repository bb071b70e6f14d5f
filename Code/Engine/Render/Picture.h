// A sprite at its own size, with its pivot on the node.
#pragma once

#include <memory>

#include "Engine/Core/Math.h"
#include "Engine/Render/Drawable.h"

namespace Engine {

struct Sprite;

class Picture : public Drawable {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color;
    bool additive = false;

    void Load(Settings& settings) override;
    void Draw(Painter& painter) override;
};

}  // namespace Engine
