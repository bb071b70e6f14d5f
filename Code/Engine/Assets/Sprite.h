// A picture in an atlas, and how large it is drawn.
#pragma once

#include <memory>
#include <string>

#include "Engine/Assets/Texture.h"
#include "Engine/Core/Math.h"

namespace Engine {

struct Sprite {
    // Pixels of the texture, counted from its top left.
    struct Pixels {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // Nine-slice borders in art units.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    bool Sliced() const { return border.left + border.top + border.right + border.bottom > 0; }

    std::string name;  // the asset path
    std::shared_ptr<Texture> texture;
    Pixels pixels;
    Vec2 size;   // art units
    Vec2 pivot;  // art units from the bottom left corner
    Border border;
};

}  // namespace Engine
