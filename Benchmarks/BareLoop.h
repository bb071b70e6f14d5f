// The yardstick for a drawn frame: SDL's own renderer drawing 1,500 moving sprites over a full-screen picture.
#pragma once

#include "Engine/Core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Playtest {

class BareLoop {
public:
    // In a window of SDL's video driver: "offscreen" draws unseen, "x11" on the desktop.
    BareLoop(const char* videoDriver, Engine::Vec2 screen);
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;
    ~BareLoop();

    // Draws the next frame, and waits until it is drawn.
    void Frame();
    // Shows the frame just drawn.
    void Present();

private:
    int width_, height_;
    int frame_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture *background_ = nullptr, *sprite_ = nullptr;
};

struct BareLoopTimes {
    double medianMs = 0;
    double cpuMs = 0;  // of all the process's threads, for each frame
};

// No other window may be open.
BareLoopTimes TimeBareLoop(Engine::Vec2 screen, int frames);
// The median time of a frame.
inline double BareLoopMilliseconds(Engine::Vec2 screen, int frames) { return TimeBareLoop(screen, frames).medianMs; }

// Of all the process's threads since it started, which says more than the time on a busy machine.
double ProcessCpuMilliseconds();
// Of the calling thread since it started.
double ThreadCpuMilliseconds();

}  // namespace Playtest
