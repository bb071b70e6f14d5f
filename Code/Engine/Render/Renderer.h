// The draw pass, which is separate from playing and may be left out: `Service<Renderer>().Draw()`.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/Batcher.h"

namespace Engine {

class Camera;
class Glyphs;
class TileCache;

class Renderer {
public:
    Renderer();
    ~Renderer();

    // Draws the scene as it is on the platform's graphics device, and returns the number of draw calls.
    int Draw() {
        Prepare();
        return Submit();
    }
    // Draw in two steps, so that a frame can be prepared while the device still draws the one before: builds the draw
    // list and loads the art that it needs,
    void Prepare();
    // then hands it to the device, and returns the number of draw calls.
    int Submit();
    // False while art that has just come closer is still drawn coarsely; the next few frames sharpen it.
    bool Sharp() const;

private:
    friend class Painter;

    void Gather(Vec2 screen);
    void DrawSky(const Camera& camera, Vec2 screen);

    Glyphs& glyphs_;
    Batcher batcher_;
    std::unique_ptr<TileCache> tiles_;  // from the first frame on
    std::vector<Rect> solid_;           // room for the painter
    Vec2 prepared_;                     // the screen's size when the frame was prepared
};

void SetColor(Graphics::Vertex& vertex, Color color);

}  // namespace Engine
