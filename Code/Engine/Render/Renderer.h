// The draw pass, which is separate from playing and may be left out: `Service<Renderer>().Draw()`.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/Batcher.h"

namespace Engine {

class Camera;
class Glyphs;
class Texture;

class Renderer {
public:
    // Beyond this, the atlas pages that have gone unseen the longest leave the device until they are next drawn.
    static constexpr size_t kTextureBudget = size_t{120} << 20;

    Renderer();

    // Draws the scene as it is on the platform's graphics device, and returns the number of draw calls.
    int Draw();

private:
    friend class Painter;
    struct Page;

    void Gather(Vec2 screen);
    void DrawSky(const Camera& camera, Vec2 screen);
    // For a page that is not on the device this starts its decoding, and gives no texture yet.
    Graphics::TextureId Use(const Texture& texture);
    // Waits for the pages that are being decoded and uploads them; false when there were none.
    bool UploadDecoded(Graphics& graphics);
    void KeepToBudget(const Graphics& graphics);

    Glyphs& glyphs_;
    Batcher batcher_;
    std::vector<std::weak_ptr<Page>> pages_;  // each is owned by its texture
    long frame_ = 0;
};

void SetColor(Graphics::Vertex& vertex, Color color);

}  // namespace Engine
