// The draw pass, which is separate from playing and may be left out: `Service<Renderer>().Draw()`.
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Batcher.h"

namespace Engine {

class Camera;
class Glyphs;
class Texture;

class Renderer {
public:
    Renderer();

    // Draws the scene as it is on the platform's graphics device, and returns the number of draw calls.
    int Draw();

private:
    friend class Painter;
    void DrawSky(const Camera& camera, Vec2 screen);
    Graphics::TextureId Upload(const Texture& texture);

    Glyphs& glyphs_;
    Batcher batcher_;
};

void SetColor(Graphics::Vertex& vertex, Color color);

}  // namespace Engine
