// Art goes to the device in tiles; on the screen it must look as if its page were whole.
#include <cmath>

#include "Engine/Assets/Sprite.h"
#include "Engine/EngineTest.h"
#include "Engine/Render/Picture.h"
#include "Engine/Render/Renderer.h"
#include "Host/Window.h"

namespace Engine {
namespace {

constexpr int kPage = 600;
constexpr Vec2 kScreen{720, 1280};

// Noise, so that a pixel from the wrong place shows; the middle of the page is clear.
std::uint8_t Ink(int x, int y, int channel) {
    if (std::abs(x - kPage / 2) < 180 && std::abs(y - kPage / 2) < 180) return 0;
    return channel == 3 ? 255 : static_cast<std::uint8_t>((x * 7919 + y * 104729 + x * y * 31) >> channel);
}

class TiledArtTest : public EngineTest {
protected:
    TiledArtTest() {
        platform.screenSize = kScreen;
        platform.graphics = &window.GetGraphics();
    }
    ~TiledArtTest() override { runtime.reset(); }

    Host::Window window{kScreen};
};

TEST_F(TiledArtTest, ShowsNoSeamsAtAnyLevel) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < kPage * kPage * 4; ++i) pixels.push_back(Ink(i / 4 % kPage, i / 4 / kPage, i % 4));
    const auto page = std::make_shared<Texture>(kPage, kPage, [&] { return PackTiles({kPage, kPage}, pixels); });
    Node& canvas = Make(R"({"Canvas": {}, "children": [
        {"stretch": 0, "Image": {"color": "#000000"}}, {"Picture": {}}]})");

    for (const int shrink : {1, 2, 4, 8}) {
        // The picture's top left lies half a pixel off the screen's, so every pixel blends four of its level.
        const float side = static_cast<float>(kPage) / static_cast<float>(shrink);
        const Vec2 pivot = Vec2{kScreen.x / 2, side - kScreen.y / 2} + Vec2{0.5f, -0.5f};
        canvas.Child(1).Get<Picture>().sprite = std::make_shared<Sprite>(
            Sprite{.texture = page, .pixels = {0, 0, kPage, kPage}, .size = {side, side}, .pivot = pivot});
        // A level seen for the first time sharpens over a few frames.
        do {
            Service<Renderer>().Draw();
        } while (!Service<Renderer>().Sharp());
        const std::vector<std::uint8_t> frame = window.GetGraphics().ReadFrame();

        const int block = std::max(shrink, 2);
        double worst = 0;
        for (int y = 0; y < kPage / shrink - 1; ++y) {
            for (int x = 0; x < kPage / shrink - 1; ++x) {
                double sum = 0;
                for (int i = 0; i < block * block; ++i) {
                    sum += Ink((x + 1) * shrink - block / 2 + i % block, (y + 1) * shrink - block / 2 + i / block, 0);
                }
                worst = std::max(worst, std::abs(frame[(y * RoundToInt(kScreen.x) + x) * 3] - sum / (block * block)));
            }
        }
        EXPECT_LT(worst, 4) << "at 1/" << shrink;
    }
}

}  // namespace
}  // namespace Engine
