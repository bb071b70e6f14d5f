// The bare loop in a window of its own, beside which the game's program is measured. Like the game, it draws sixty
// frames a second, until it is closed or signalled.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <thread>

#include "BareLoop.h"

namespace {

volatile std::sig_atomic_t signalled = 0;

}  // namespace

int main() {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { signalled = 1; });
    try {
        Playtest::BareLoop loop("x11", {720, 1280});
        constexpr auto kFrame = std::chrono::microseconds(16'667);
        auto next = std::chrono::steady_clock::now();
        for (bool closed = false; !closed && !signalled;) {
            loop.Frame();
            loop.Present();
            for (SDL_Event event; SDL_PollEvent(&event);) closed = closed || event.type == SDL_QUIT;
            next = std::max(next + kFrame, std::chrono::steady_clock::now());
            std::this_thread::sleep_until(next);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bare-loop: %s\n", error.what());
        return 1;
    }
}
