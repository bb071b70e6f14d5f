/*
 * Draws a fixed scene through SDL and times it, as a unit in which to express the game's frames.
 * The constructor makes the window, renderer and two textures that Frame draws with, and a frame
 * counter shifts the sprites. TimeBareLoop opens a loop of its own and reduces its frames to a
 * median time and a mean of processor time.
 */
#include "BareLoop.h"

#include <SDL.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "Stopwatch.h"

namespace Playtest {
namespace {

constexpr int kSprites = 1500;
constexpr int kSpritePixels = 32;
constexpr std::uint32_t kOpaque = 0xff80c0e0, kTranslucent = 0xc04080c0;

// SDL reports a failed creation by a null pointer; this turns it into an exception with SDL's
// message.
template <class T>
T* Made(T* thing) {
    if (!thing) throw std::runtime_error(SDL_GetError());
    return thing;
}

SDL_Texture* MakePicture(SDL_Renderer* renderer, int width, int height, std::uint32_t color) {
    SDL_Texture* texture =
        Made(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
    const std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height, color);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof color));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

BareLoop::BareLoop(const char* videoDriver, Engine::Vec2 screen)
    : width_(Engine::RoundToInt(screen.x)), height_(Engine::RoundToInt(screen.y)) {
    // Has to come before SDL_Init, which picks the driver. The override priority makes it win over
    // SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriver, SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    window_ = Made(SDL_CreateWindow("", 0, 0, width_, height_, SDL_WINDOW_OPENGL));
    renderer_ = Made(SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED));
    background_ = MakePicture(renderer_, width_, height_, kOpaque);
    sprite_ = MakePicture(renderer_, kSpritePixels, kSpritePixels, kTranslucent);
}

BareLoop::~BareLoop() {
    // This frees the renderer's textures too, so neither is destroyed by name.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void BareLoop::Frame() {
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, background_, nullptr, nullptr);
    for (int i = 0; i < kSprites; ++i) {
        // At a width of 720, sprite 10 starts at x = 970 % 688 = 282 and moves a pixel right each
        // frame until it wraps to 0. Both sides of the screen must exceed 32 pixels, or the
        // divisor is not positive.
        const SDL_Rect place{(i * 97 + frame_) % (width_ - kSpritePixels), i * 61 % (height_ - kSpritePixels),
                             kSpritePixels, kSpritePixels};
        SDL_RenderCopy(renderer_, sprite_, nullptr, &place);
    }
    // Reading a pixel waits until the frame is drawn.
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    ++frame_;
}

void BareLoop::Present() { SDL_RenderPresent(renderer_); }

namespace {

double CpuMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

double ProcessCpuMilliseconds() { return CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID); }

double ThreadCpuMilliseconds() { return CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID); }

BareLoopTimes TimeBareLoop(Engine::Vec2 screen, int frames) {
    BareLoop loop("offscreen", screen);
    std::vector<double> times;
    // Read after the loop is set up, so opening the window and filling the textures do not count.
    const double cpuBefore = ProcessCpuMilliseconds();
    for (int frame = 0; frame < frames; ++frame) {
        const Stopwatch watch;
        loop.Frame();
        times.push_back(watch.Milliseconds());
    }
    const double cpu = (ProcessCpuMilliseconds() - cpuBefore) / frames;
    std::ranges::sort(times);
    // For 120 frames this is entry 60, the upper of the middle two. Without a frame there is no
    // entry to take, so the count must be positive.
    return {times[times.size() / 2], cpu};
}

}  // namespace Playtest
