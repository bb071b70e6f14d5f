#include "Host/Window.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

using Engine::Vec2;

TEST(WindowTest, AWideWindowShowsAPortraitPictureInItsMiddle) {
    Window window(Vec2{500, 160});
    EXPECT_EQ(window.FitPicture(), (Vec2{90, 160}));
    EXPECT_EQ(window.ToPicture({205, 160}), (Vec2{0, 0}));
    EXPECT_EQ(window.ToPicture({295, 10}), (Vec2{90, 150}));
}

TEST(WindowTest, DrawsPicturesUprightGreyAndAdditive) {
    Window window(Vec2{3, 2});
    GlGraphics& graphics = window.GetGraphics();
    const std::uint8_t redOverBlue[] = {255, 0, 0, 255, 0, 0, 255, 255};
    const auto texture = graphics.CreateTexture(GlGraphics::Format::Picture, 1, 2, redOverBlue);
    const auto column = [&](GlGraphics::TextureId source, float x, GlGraphics::Vertex style) {
        std::vector<GlGraphics::Vertex> corners;
        for (const Vec2 at : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
            style.x = x + at.x;
            style.y = at.y * 2;
            style.v = 1 - at.y;
            corners.push_back(style);
        }
        graphics.DrawTriangles(source, corners);
    };
    graphics.BeginFrame(3, 2);
    column(texture, 0, {.color = {255, 255, 255, 255}});
    column(texture, 1, {.effect = 1, .color = {255, 255, 255, 255}});
    column(texture, 2, {.color = {255, 255, 255, 255}});
    column(GlGraphics::kNoTexture, 2, {.color = {0, 255, 0, 0}});
    EXPECT_EQ(graphics.ReadFrame(), (std::vector<std::uint8_t>{255, 0, 0, 76, 76, 76, 255, 255, 0,  //
                                                               0, 0, 255, 29, 29, 29, 0, 255, 255}));
}

}  // namespace
}  // namespace Host
