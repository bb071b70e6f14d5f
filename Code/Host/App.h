// The game on a desktop: it puts the platform together and runs the frame loop until it is told to quit.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "Engine/Platform/Platform.h"
#include "Engine/Runtime.h"
#include "Host/Audio/Speaker.h"
#include "Host/CurlWeb.h"
#include "Host/FolderLock.h"
#include "Host/Native/NativeStandIn.h"
#include "Host/Window.h"

union SDL_Event;

namespace Host {

class App {
public:
    // Makes SIGINT and SIGTERM act as closing the window does, from now on.
    static void QuitOnSignals();
    // Whether one of them has come since.
    static bool Signalled();

    // Both throw std::runtime_error with one line for the user.
    App(const std::filesystem::path& package, const std::filesystem::path& data);
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void PlayFrame();
    void Draw();
    // Shows the frame that the device was drawing, if any.
    void ShowDrawn();

    FolderLock lock_;
    Engine::Platform platform_;
    std::optional<Window> window_;  // from when the game has begun to start
    std::unique_ptr<Speaker> speaker_;
    CurlWeb web_;
    NativeStandIn native_;
    Engine::Runtime runtime_;
    Clock::time_point lastFrame_, nextFrame_;
    bool closed_ = false;
    bool drawing_ = false, shown_ = false;
};

}  // namespace Host
