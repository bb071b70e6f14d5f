#include "Engine/Render/Renderer.h"

#include <algorithm>
#include <array>
#include <optional>

#include "Engine/Assets/Texture.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DeviceTexture.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Glyphs.h"
#include "Engine/Render/Painter.h"
#include "Engine/Runtime.h"

namespace Engine {
namespace {

// Where the sky's three colours lie, as shares of the screen's height.
constexpr std::array kSkyHeights{1.0f, 0.4f, 0.0f};

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(channel > 0 ? Clamp01(channel) * 255 + 0.5f : 0);
}

}  // namespace

void SetColor(Graphics::Vertex& vertex, Color color) {
    const float alpha = Clamp01(color.a);
    vertex.color[0] = ToByte(color.r * alpha);
    vertex.color[1] = ToByte(color.g * alpha);
    vertex.color[2] = ToByte(color.b * alpha);
    vertex.color[3] = ToByte(alpha);
}

struct Renderer::Page {
    int width = 0, height = 0;
    std::future<std::vector<std::uint8_t>> decoding;
    std::optional<DeviceTexture> onDevice;
    long lastDrawn = 0;
};

Renderer::Renderer() : glyphs_(Service<Glyphs>()) {}

int Renderer::Draw() {
    Graphics& graphics = *GetPlatform().graphics;
    const Vec2 screen = GetPlatform().screenSize;
    ++frame_;
    // A frame that meets new pages is gathered twice, so that they can all be decoded side by side.
    do {
        Gather(screen);
    } while (UploadDecoded(graphics));
    glyphs_.UploadNew();
    KeepToBudget(graphics);
    graphics.BeginFrame(RoundToInt(screen.x), RoundToInt(screen.y));
    return batcher_.Flush(graphics);
}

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
    for (size_t stop = 1; stop < colors.size(); ++stop) {
        batcher_.Add(Graphics::kNoTexture, std::array{corner(0, stop), corner(screen.x, stop),
                                                      corner(screen.x, stop - 1), corner(0, stop - 1)});
    }
}

Graphics::TextureId Renderer::Use(const Texture& texture) {
    if (!texture.handle) {
        auto page = std::make_shared<Page>(texture.width, texture.height);
        std::erase_if(pages_, [](const std::weak_ptr<Page>& known) { return known.expired(); });
        pages_.push_back(page);
        texture.handle = std::move(page);
    }
    Page& page = *static_cast<Page*>(texture.handle.get());
    page.lastDrawn = frame_;
    if (page.onDevice) return page.onDevice->Id();
    if (!page.decoding.valid()) page.decoding = texture.StartDecoding();
    return Graphics::kNoTexture;
}

bool Renderer::UploadDecoded(Graphics& graphics) {
    bool any = false;
    for (const auto& known : pages_) {
        const auto page = known.lock();
        if (!page || !page->decoding.valid()) continue;
        page->onDevice.emplace(graphics, Graphics::Format::Picture, page->width, page->height,
                               page->decoding.get().data());
        any = true;
    }
    return any;
}

void Renderer::KeepToBudget(const Graphics& graphics) {
    if (graphics.TextureBytes() <= kTextureBudget) return;
    std::vector<std::shared_ptr<Page>> unseen;
    for (const auto& known : pages_) {
        if (auto page = known.lock(); page && page->lastDrawn < frame_) unseen.push_back(std::move(page));
    }
    std::ranges::sort(unseen, {}, &Page::lastDrawn);
    for (const auto& page : unseen) {
        if (graphics.TextureBytes() > kTextureBudget) page->onDevice.reset();
    }
}

}  // namespace Engine
