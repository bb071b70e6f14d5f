// A behaviour that paints itself, in its node's local space, when the scene is drawn.
#pragma once

#include "Engine/Render/Visual.h"

namespace Engine {

class Painter;

class Drawable : public Visual {
public:
    virtual void Draw(Painter& painter) = 0;

protected:
    Drawable() : Visual(Role::Paints) {}
};

}  // namespace Engine
