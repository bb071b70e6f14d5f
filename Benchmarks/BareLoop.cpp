#include "BareLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Playtest/Driver.h"
#include "Stopwatch.h"

namespace Playtest {
namespace {

constexpr int kSprites = 1500;
constexpr int kSpritePixels = 32;
constexpr std::uint32_t kOpaque = 0xff80c0e0, kTranslucent = 0xc04080c0;

template <class T>
T* Made(T* thing) {
    if (!thing) throw Failure(SDL_GetError());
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

double BareLoopMilliseconds(Engine::Vec2 screen, int frames) {
    const int width = Engine::RoundToInt(screen.x), height = Engine::RoundToInt(screen.y);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Failure(SDL_GetError());
    SDL_Window* window = Made(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL));
    SDL_Renderer* renderer = Made(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    SDL_Texture* background = MakePicture(renderer, width, height, kOpaque);
    SDL_Texture* sprite = MakePicture(renderer, kSpritePixels, kSpritePixels, kTranslucent);

    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const Stopwatch watch;
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int i = 0; i < kSprites; ++i) {
            const SDL_Rect place{(i * 97 + frame) % (width - kSpritePixels), i * 61 % (height - kSpritePixels),
                                 kSpritePixels, kSpritePixels};
            SDL_RenderCopy(renderer, sprite, nullptr, &place);
        }
        // Reading a pixel waits until the frame is drawn.
        const SDL_Rect corner{0, 0, 1, 1};
        std::uint32_t pixel = 0;
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
        times.push_back(watch.Milliseconds());
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return Median(times);
}

}  // namespace Playtest
