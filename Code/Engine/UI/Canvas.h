// The root of a tree of widgets. A screen canvas covers the screen, scaled so that at least 720 x 1280 units show; a
// world canvas stays where its node is.
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Visual.h"

namespace Engine {

class Canvas : public Surface {
public:
    static constexpr Vec2 kReferenceSize{720, 1280};

    // Screen pixels to a unit of a screen canvas.
    static float ScreenScale();

    void Load(Settings& settings) override;
    void Arrange() override;

protected:
    // Game code reads the positions of widgets also while nothing is drawn.
    void Update() override;
};

}  // namespace Engine
