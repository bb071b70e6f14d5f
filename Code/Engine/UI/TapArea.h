// An unseen rectangle that takes the taps on its node.
#pragma once

#include "Engine/Render/Drawable.h"

namespace Engine {

class TapArea : public Drawable {
public:
    void Draw(Painter&) override {}
};

}  // namespace Engine
