// The whole game without a window or sound, on a clock that moves only when told to. The driver acts as a player does,
// through pointer events. A path runs from the scene's root, by name or by "#position"; points are pixels from the top
// left. What cannot be done throws Failure.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Value.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Node.h"

namespace Host {
class FolderLock;
class GlGraphics;
class NativeStandIn;
class Window;
}  // namespace Host

namespace Playtest {

struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Options {
    std::string data;  // the data folder
    std::uint64_t seed = 1;
    double now = 1'800'000'000;  // the wall clock at the start, in Unix seconds
    Engine::Vec2 size{720, 1280};
    Engine::SystemLanguage language = Engine::SystemLanguage::English;
    bool printLog = false;  // to standard error
    // The tile texture, as in the game's window, which frames that are timed want. Otherwise it grows at once, so that
    // the same commands draw the same pictures.
    bool growsOnAThread = false;
};

struct FrameStats {
    double updateMs = 0, frameMs = 0;  // medians; the second includes drawing
    double slowestMs = 0;
    int drawCalls = 0;  // the most
    size_t textureBytes = 0;
};

double Median(std::vector<double> values);

// The platform on which a driver with these options starts, without its devices.
Engine::Platform MakePlatform(const Options& options);

class Driver {
public:
    // Starts the game. No frame is played yet.
    explicit Driver(const Options& options);
    // Quits it, which saves.
    ~Driver();

    // --- Time.
    void Step();
    void Wait(double seconds);
    // Each moves the wall clock by `seconds`: the first while the game has no focus, the second while it is closed.
    void Away(double seconds);
    void Restart(double seconds);
    // As Restart, but the game ends as a killed process does: nothing more is saved.
    void Kill(double seconds);
    // Ends the game, which saves; only Restart, Errors and Calls may follow.
    void Quit();

    // --- Input. Tap and Hold fail, without pressing, where a player could not press.
    void Tap(std::string_view path);
    void Hold(std::string_view path, double seconds);
    // Drags the camera, or the lists that hold the node, until the node is on screen.
    void Reach(std::string_view path);
    void Click(Engine::Vec2 point);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds);
    // Two fingers around the middle of the screen, from one distance apart to another.
    void Pinch(float from, float to, double seconds);
    void Wheel(float notches, std::optional<Engine::Vec2> point = {});

    // --- Looking.
    Engine::Node& Find(std::string_view path) const;
    // The two saves, "game" and "cards", as they would be written now.
    Engine::Value State() const;
    // Since last asked: the native calls, each [method, arguments...]; the log's error lines; the links opened.
    Engine::Value::Array Calls();
    std::vector<std::string> Errors();
    std::vector<std::string> Links();

    // --- Drawing, which is set up when it is first needed.
    void Shot(const std::string& file);
    // `input` is called before each frame.
    FrameStats Frames(
        int count, const std::function<void()>& input = [] {});

private:
    void Start();
    void PressFor(Engine::Vec2 pixel, long frames);
    Engine::Vec2 FromTopLeft(Engine::Vec2 point) const;
    Host::GlGraphics& Graphics();  // which opens the window when it is first needed
    int Draw();

    std::unique_ptr<Host::FolderLock> lock_;
    std::unique_ptr<Host::NativeStandIn> native_;
    std::unique_ptr<Host::Window> window_;
    std::vector<std::string> errors_, links_;
    double clockAtStart_;
    bool growsOnAThread_;
    long framesPlayed_ = 0;
    Engine::Platform platform_;
    std::optional<Engine::Runtime> runtime_;
};

}  // namespace Playtest
