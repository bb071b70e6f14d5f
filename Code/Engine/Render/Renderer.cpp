/*
 * Builds a frame in two steps: Prepare gathers the sky and the draw list into the batcher, and
 * Submit flushes that batch to the graphics device. Submit relies on the batch and the screen size
 * that Prepare left behind, so Prepare has to run first.
 */
#include "Engine/Render/Renderer.h"

#include <array>

#include "Engine/Platform/Platform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Glyphs.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/TileCache.h"
#include "Engine/Runtime.h"

namespace Engine {
namespace {

// Where the sky's three colours lie, as shares of the screen's height.
constexpr std::array kSkyHeights{1.0f, 0.4f, 0.0f};

std::uint8_t ToByte(float channel) {
    // The half rounds to the nearest byte, so 0.5 gives 128. A NaN fails the comparison and
    // becomes 0, where casting it would be undefined.
    return static_cast<std::uint8_t>(channel > 0 ? Clamp01(channel) * 255 + 0.5f : 0);
}

}  // namespace

// Colours are stored already multiplied by their alpha: full red at alpha 0.5 becomes 128 in both
// bytes.
void SetColor(Graphics::Vertex& vertex, Color color) {
    const float alpha = Clamp01(color.a);
    vertex.color[0] = ToByte(color.r * alpha);
    vertex.color[1] = ToByte(color.g * alpha);
    vertex.color[2] = ToByte(color.b * alpha);
    vertex.color[3] = ToByte(alpha);
}

Renderer::Renderer() : glyphs_(Service<Glyphs>()) {}

Renderer::~Renderer() = default;

void Renderer::Prepare() {
    const Vec2 screen = GetPlatform().screenSize;
    if (!tiles_) tiles_ = std::make_unique<TileCache>(*GetPlatform().graphics);
    // A rejected pass is gathered again from an empty batch. This ends because coarseness has a
    // limit and a damaged tile is marked clear.
    do {
        tiles_->BeginFrame();
        Gather(screen);
    } while (!tiles_->EndFrame());
    glyphs_.UploadNew();
    batcher_.Close();
    prepared_ = screen;
}

int Renderer::Submit() {
    Graphics& graphics = *GetPlatform().graphics;
    graphics.BeginFrame(RoundToInt(prepared_.x), RoundToInt(prepared_.y));
    return batcher_.Flush(graphics);
}

bool Renderer::Sharp() const { return !tiles_ || tiles_->Sharp(); }

void Renderer::Gather(Vec2 screen) {
    batcher_.Begin(RoundToInt(screen.x), RoundToInt(screen.y));
    if (const Camera* camera = Camera::Main()) DrawSky(*camera, screen);
    for (const DrawItem& item : BuildDrawList()) {
        if (item.opacity <= 0) continue;
        Painter painter(*this, item);
        item.drawable->Draw(painter);
    }
}

void Renderer::DrawSky(const Camera& camera, Vec2 screen) {
    const std::array<Color, 3> colors = camera.TintedSky();
    const auto corner = [&](float x, size_t stop) {
        Graphics::Vertex vertex{.x = x, .y = screen.y * kSkyHeights[stop]};
        SetColor(vertex, colors[stop]);
        return vertex;
    };
    // Two strips, joined at the middle colour: on a screen 1000 high they span 400 to 1000 and 0
    // to 400.
    for (size_t stop = 1; stop < colors.size(); ++stop) {
        batcher_.Add(Graphics::kNoTexture, std::array{corner(0, stop), corner(screen.x, stop),
                                                      corner(screen.x, stop - 1), corner(0, stop - 1)});
    }
}

}  // namespace Engine
