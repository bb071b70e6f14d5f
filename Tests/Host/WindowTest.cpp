#include "Host/Window.h"

#define GL_GLEXT_PROTOTYPES
#include <SDL_opengl.h>
#include <SDL_video.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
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

// What each context does to the textures. A texture that one context has work under way on, until its glFinish, is
// neither written in the other nor drawn from there while it is being written: what comes of that is undefined. Once
// armed, the helper's context waits, before its next glFinish, for the drawing thread's next write.
namespace Watch {

std::mutex mutex;
std::condition_variable changed;
std::thread::id drawing;
std::map<GLuint, bool> helpers;  // textures that the helper has work under way on: true when it writes them
bool armed = false, helperWaits = false, written = false;
bool withoutCopies = false;  // between textures, as a driver may lack them
std::vector<std::string> clashes;
thread_local GLuint bound = 0;  // in the calling thread's context

// The driver's own, found when the drawing device looks them up: the driver may be loaded anew with each window.
std::map<std::string_view, void*> reals;

template <typename Function>
Function Real(std::string_view name) {
    return reinterpret_cast<Function>(reals.at(name));
}

// The helper's use is known before its call is made, the drawing thread's once its call is done.
template <typename Call>
void Use(GLuint texture, bool writes, Call call) {
    if (std::this_thread::get_id() != drawing) {
        {
            const std::lock_guard lock(mutex);
            helpers[texture] = helpers[texture] || writes;
        }
        call();
        return;
    }
    call();
    const std::lock_guard lock(mutex);
    if (const auto helper = helpers.find(texture); helper != helpers.end() && (writes || helper->second)) {
        clashes.push_back(std::string(writes ? "wrote" : "drew from") + " texture " + std::to_string(texture) +
                          " while the helper " + (helper->second ? "wrote" : "read") + " it");
    }
    if (writes) written = true;
    changed.notify_all();
}

void BindTexture(GLenum target, GLuint texture) {
    const auto real = Real<decltype(&glBindTexture)>("glBindTexture");
    real(target, texture);
    bound = texture;
}

void TexImage2D(GLenum target, GLint level, GLint stored, GLsizei width, GLsizei height, GLint border, GLenum format,
                GLenum type, const void* pixels) {
    const auto real = Real<decltype(&glTexImage2D)>("glTexImage2D");
    Use(bound, true, [&] { real(target, level, stored, width, height, border, format, type, pixels); });
}

void TexStorage2D(GLenum target, GLsizei levels, GLenum stored, GLsizei width, GLsizei height) {
    const auto real = Real<decltype(&glTexStorage2D)>("glTexStorage2D");
    Use(bound, true, [&] { real(target, levels, stored, width, height); });
}

void TexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                   GLenum type, const void* pixels) {
    const auto real = Real<decltype(&glTexSubImage2D)>("glTexSubImage2D");
    Use(bound, true, [&] { real(target, level, x, y, width, height, format, type, pixels); });
}

void GetTexImage(GLenum target, GLint level, GLenum format, GLenum type, void* pixels) {
    const auto real = Real<decltype(&glGetTexImage)>("glGetTexImage");
    Use(bound, false, [&] { real(target, level, format, type, pixels); });
}

void CopyImageSubData(GLuint from, GLenum fromTarget, GLint fromLevel, GLint fromX, GLint fromY, GLint fromZ, GLuint to,
                      GLenum toTarget, GLint toLevel, GLint toX, GLint toY, GLint toZ, GLsizei width, GLsizei height,
                      GLsizei depth) {
    const auto real = Real<decltype(&glCopyImageSubData)>("glCopyImageSubData");
    Use(from, false, [] {});
    Use(to, true, [&] {
        real(from, fromTarget, fromLevel, fromX, fromY, fromZ, to, toTarget, toLevel, toX, toY, toZ, width, height,
             depth);
    });
}

void DrawArrays(GLenum mode, GLint first, GLsizei count) {
    const auto real = Real<decltype(&glDrawArrays)>("glDrawArrays");
    Use(bound, false, [&] { real(mode, first, count); });
}

void DeleteTextures(GLsizei count, const GLuint* textures) {
    const auto real = Real<decltype(&glDeleteTextures)>("glDeleteTextures");
    for (GLsizei i = 0; i < count; ++i) Use(textures[i], true, [] {});
    real(count, textures);
}

void Finish() {
    const auto real = Real<decltype(&glFinish)>("glFinish");
    std::unique_lock lock(mutex);
    if (std::this_thread::get_id() != drawing && std::exchange(armed, false)) {
        helperWaits = true;
        written = false;
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(2), [] { return written; });
        helperWaits = false;
    }
    lock.unlock();
    real();
    lock.lock();
    if (std::this_thread::get_id() != drawing) helpers.clear();
}

void* Lookup(const char* name) {
    static const std::map<std::string_view, void*> watched{
        {"glBindTexture", reinterpret_cast<void*>(&BindTexture)},
        {"glTexImage2D", reinterpret_cast<void*>(&TexImage2D)},
        {"glTexStorage2D", reinterpret_cast<void*>(&TexStorage2D)},
        {"glTexSubImage2D", reinterpret_cast<void*>(&TexSubImage2D)},
        {"glGetTexImage", reinterpret_cast<void*>(&GetTexImage)},
        {"glCopyImageSubData", reinterpret_cast<void*>(&CopyImageSubData)},
        {"glDrawArrays", reinterpret_cast<void*>(&DrawArrays)},
        {"glDeleteTextures", reinterpret_cast<void*>(&DeleteTextures)},
        {"glFinish", reinterpret_cast<void*>(&Finish)},
    };
    if (withoutCopies && std::string_view(name) == "glCopyImageSubData") return nullptr;
    const auto found = watched.find(name);
    if (found == watched.end()) return SDL_GL_GetProcAddress(name);
    reals[found->first] = SDL_GL_GetProcAddress(name);
    return found->second;
}

}  // namespace Watch

// What became of a growth, once it has ended or five seconds have passed.
GlGraphics::Growth AwaitGrowth(GlGraphics& graphics, GlGraphics::TextureId texture) {
    for (int wait = 0; graphics.Grown(texture) == GlGraphics::Growth::Growing; ++wait) {
        if (wait == 5000) return GlGraphics::Growth::Growing;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return graphics.Grown(texture);
}

// It grows on a thread of its own, and keeps its pixels and what was updated meanwhile, which are drawn at once; no
// texture is written in one context while the other has work on it under way. The driver may lack copies between
// textures.
TEST(WindowTest, ATextureGrowsOnAThreadOfItsOwnAndKeepsItsPixelsAndItsUpdates) {
    Watch::drawing = std::this_thread::get_id();
    for (const bool copiesOnTheDevice : {true, false}) {
        SCOPED_TRACE(copiesOnTheDevice ? "copied on the device" : "copied through the processor");
        {
            const std::lock_guard lock(Watch::mutex);
            Watch::withoutCopies = !copiesOnTheDevice;
            Watch::clashes.clear();
        }
        Window window(Vec2{1, 4}, true, Watch::Lookup);
        GlGraphics& graphics = window.GetGraphics();
        // Once one texture has grown, the helper has also made the tile cache's first rows, and is free.
        const auto first = graphics.CreateGrowingTexture(GlGraphics::Format::Picture, 1, 2, 1);
        graphics.Grow(first);
        ASSERT_EQ(AwaitGrowth(graphics, first), GlGraphics::Growth::Grown);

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
        {
            std::unique_lock lock(Watch::mutex);
            Watch::armed = true;
            lock.unlock();
            graphics.Grow(texture);
            lock.lock();
            ASSERT_TRUE(Watch::changed.wait_for(lock, std::chrono::seconds(5), [] { return Watch::helperWaits; }));
        }
        row(1, {0, 0, 255});
        EXPECT_EQ(draw(2), (std::vector<std::uint8_t>{255, 0, 0, 0, 0, 255}));
        EXPECT_EQ(AwaitGrowth(graphics, texture), GlGraphics::Growth::Grown);
        EXPECT_EQ(graphics.TextureBytes(), 4u * 2 + 4u * 4);
        row(2, {255, 255, 255});
        row(3, {255, 255, 0});
        EXPECT_EQ(draw(4), (std::vector<std::uint8_t>{255, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 0}));
        const std::lock_guard lock(Watch::mutex);
        EXPECT_EQ(Watch::clashes, std::vector<std::string>{});
    }
}

// The tile cache's first rows are made on the helper's thread while the window opens, and taken by the cache. The
// helper is free for other textures to grow meanwhile.
TEST(WindowTest, TheTileCachesFirstRowsAreMadeAheadAndGrowLikeAnyOthers) {
    using Engine::TileCache;
    Window window(Vec2{2, 1}, true);
    GlGraphics& graphics = window.GetGraphics();
    const auto small = graphics.CreateGrowingTexture(GlGraphics::Format::Picture, 1, 2, 1);
    graphics.Grow(small);
    EXPECT_EQ(AwaitGrowth(graphics, small), GlGraphics::Growth::Grown);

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
    EXPECT_EQ(AwaitGrowth(graphics, tiles), GlGraphics::Growth::Grown);
    EXPECT_EQ(draw(), redAndBlue);
    EXPECT_EQ(graphics.TextureBytes(), 2u * 4 + 4u * TileCache::kSide * TileCache::kSide);
}

}  // namespace
}  // namespace Host
