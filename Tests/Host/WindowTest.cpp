#include "Host/Window.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>

#include "Engine/Render/TileCache.h"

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

// It grows on a thread of its own, and keeps its pixels and what was updated meanwhile.
TEST(WindowTest, ATextureGrowsOnAThreadOfItsOwnAndKeepsItsPixelsAndItsUpdates) {
    Window window(Vec2{1, 4}, true);
    GlGraphics& graphics = window.GetGraphics();
    const auto texture = graphics.CreateGrowingTexture(GlGraphics::Format::Picture, 1, 4, 2);
    const auto row = [&](int y, std::array<std::uint8_t, 3> color) {
        const std::uint8_t pixel[] = {color[0], color[1], color[2], 255};
        graphics.UpdateTexture(texture, {0, y, 1, 1}, pixel);
    };
    // Its coordinates span the whole height from the start.
    const auto draw = [&](int rows) {
        std::vector<GlGraphics::Vertex> corners;
        for (const Vec2 at : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
            corners.push_back({.x = at.x,
                               .y = 4 - at.y * static_cast<float>(rows),
                               .v = at.y * static_cast<float>(rows) / 4,
                               .color = {255, 255, 255, 255}});
        }
        graphics.BeginFrame(1, 4);
        graphics.DrawTriangles(texture, corners);
        std::vector<std::uint8_t> frame = graphics.ReadFrame();
        frame.resize(static_cast<size_t>(rows) * 3);
        return frame;
    };
    row(0, {255, 0, 0});
    row(1, {0, 255, 0});
    graphics.Grow(texture);
    row(1, {0, 0, 255});
    EXPECT_EQ(draw(2), (std::vector<std::uint8_t>{255, 0, 0, 0, 0, 255}));
    for (int wait = 0; graphics.Grown(texture) == GlGraphics::Growth::Growing; ++wait) {
        ASSERT_LT(wait, 5000) << "it never grew";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(graphics.Grown(texture), GlGraphics::Growth::Grown);
    EXPECT_EQ(graphics.TextureBytes(), 4u * 4);
    row(2, {255, 255, 255});
    row(3, {255, 255, 0});
    EXPECT_EQ(draw(4), (std::vector<std::uint8_t>{255, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 0}));
}

// The tile cache's first rows are made on the helper's thread while the window opens, and taken by the cache. The
// helper is free for other textures to grow meanwhile.
TEST(WindowTest, TheTileCachesFirstRowsAreMadeAheadAndGrowLikeAnyOthers) {
    using Engine::TileCache;
    Window window(Vec2{2, 1}, true);
    GlGraphics& graphics = window.GetGraphics();
    const auto awaitGrowth = [&](GlGraphics::TextureId texture) {
        for (int wait = 0; graphics.Grown(texture) == GlGraphics::Growth::Growing; ++wait) {
            if (wait == 5000) return GlGraphics::Growth::Growing;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return graphics.Grown(texture);
    };
    const auto small = graphics.CreateGrowingTexture(GlGraphics::Format::Picture, 1, 2, 1);
    graphics.Grow(small);
    EXPECT_EQ(awaitGrowth(small), GlGraphics::Growth::Grown);

    const auto tiles = graphics.CreateGrowingTexture(GlGraphics::Format::Picture, TileCache::kSide, TileCache::kSide,
                                                     TileCache::kFirstRows);
    constexpr int kLast = TileCache::kSide - 1, kLastRow = TileCache::kFirstRows - 1;
    const std::uint8_t red[] = {255, 0, 0, 255}, blue[] = {0, 0, 255, 255};
    graphics.UpdateTexture(tiles, {0, 0, 1, 1}, red);
    graphics.UpdateTexture(tiles, {kLast, kLastRow, 1, 1}, blue);
    // Each pixel of the frame shows one texel.
    const auto draw = [&] {
        graphics.BeginFrame(2, 1);
        for (const auto [x, texelX, texelY] : {std::array{0, 0, 0}, {1, kLast, kLastRow}}) {
            std::vector<GlGraphics::Vertex> corners;
            for (const Vec2 at : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
                corners.push_back({.x = static_cast<float>(x) + at.x,
                                   .y = at.y,
                                   .u = (static_cast<float>(texelX) + at.x) / TileCache::kSide,
                                   .v = (static_cast<float>(texelY) + at.y) / TileCache::kSide,
                                   .color = {255, 255, 255, 255}});
            }
            graphics.DrawTriangles(tiles, corners);
        }
        return graphics.ReadFrame();
    };
    const std::vector<std::uint8_t> redAndBlue{255, 0, 0, 0, 0, 255};
    EXPECT_EQ(draw(), redAndBlue);
    graphics.Grow(tiles);
    EXPECT_EQ(awaitGrowth(tiles), GlGraphics::Growth::Grown);
    EXPECT_EQ(draw(), redAndBlue);
    EXPECT_EQ(graphics.TextureBytes(), 2u * 4 + 4u * TileCache::kSide * TileCache::kSide);
}

}  // namespace
}  // namespace Host
