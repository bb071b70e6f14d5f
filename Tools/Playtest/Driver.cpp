#include "Playtest/Driver.h"

#include <png.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "Engine/Core/Log.h"
#include "Engine/Input/HitTest.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scene.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Registration.h"
#include "Host/Desktop.h"
#include "Host/FolderLock.h"
#include "Host/Native/NativeStandIn.h"
#include "Host/Window.h"
#include "Playtest/Inspect.h"
#include "Playtest/Reach.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr int kFramesPerSecond = 60;
constexpr long kTapFrames = 2;

// Rounds to the nearest frame: 0.5 s is 30 frames, and less than 1/120 s is none, so callers that
// need a frame raise the result themselves.
long ToFrames(double seconds) { return std::lround(seconds * kFramesPerSecond); }

}  // namespace

// Sorts its own copy. An even count gives the upper of the two middle values: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

Platform MakePlatform(const Options& options) {
    Platform platform;
    platform.packageFolder = Host::FindPackage();
    platform.dataFolder = std::filesystem::absolute(options.data);
    platform.language = options.language;
    platform.screenSize = options.size;
    platform.seed = options.seed;
    // This clock stands still at options.now; Driver's constructor puts a moving one in its place.
    platform.wallClock = [now = options.now] { return now; };
    return platform;
}

// lock_ is the first member, so it is made before anything else and destroyed last, after the game
// has saved and gone.
Driver::Driver(const Options& options)
    : lock_(std::make_unique<Host::FolderLock>(options.data)),
      native_(std::make_unique<Host::NativeStandIn>()),
      clockAtStart_(options.now),
      growsOnAThread_(options.growsOnAThread),
      platform_(MakePlatform(options)) {
    // The callbacks below hold `this`, so the driver must stay where it is. They must all be in
    // place before Start hands platform_ to the runtime.
    platform_.native = native_.get();
    // After 90 frames this is 1.5 s past clockAtStart_.
    platform_.wallClock = [this] { return clockAtStart_ + static_cast<double>(framesPlayed_) / kFramesPerSecond; };
    platform_.openLink = [this](const std::string& url) { links_.push_back(url); };
    platform_.log = [this, print = options.printLog](LogLevel level, std::string_view line) {
        // Errors are kept for Errors() even when the log is not printed.
        if (level == LogLevel::Error) errors_.emplace_back(line);
        if (print) fmt::print(stderr, "{}{}\n", level == LogLevel::Error ? "error: " : "", line);
    };
    Start();
}

Driver::~Driver() { Quit(); }

void Driver::Start() {
    runtime_.emplace(platform_);
    Game::Start({.log = true});
}

void Driver::Quit() {
    // The runtime may be gone already, after Kill or an earlier Quit; then there is nothing to
    // save.
    if (runtime_) runtime_->Quit();
    runtime_.reset();
}

void Driver::Step() {
    if (!runtime_) throw Failure("the game has quit");
    // Counted first, so the wall clock already shows the new frame's time while the game plays it.
    ++framesPlayed_;
    runtime_->Step();
    // Looked at after each frame, so a command that plays many stops at the one in which the game
    // failed.
    if (!runtime_->Failure().empty()) throw Failure("the game has stopped: " + runtime_->Failure());
}

void Driver::Wait(double seconds) {
    for (long frames = ToFrames(seconds); frames > 0; --frames) Step();
}

void Driver::Away(double seconds) {
    runtime_.value().SetFocus(false);
    // Shifted between losing and regaining focus, so the game meets the whole gap when it comes
    // back. No frame is played here.
    clockAtStart_ += seconds;
    runtime_->SetFocus(true);
}

void Driver::Kill(double seconds) {
    // Emptied first, so that the Quit inside Restart finds no game to save.
    runtime_.reset();
    Restart(seconds);
}

void Driver::Restart(double seconds) {
    // The old game must quit before the clock shifts: it saves at the old time, and the new one
    // starts at the later.
    Quit();
    clockAtStart_ += seconds;
    // Or every run would meet the same luck.
    ++platform_.seed;
    Start();
}

Node& Driver::Find(std::string_view path) const {
    if (!runtime_) throw Failure("the game has quit");
    if (Node* node = SceneRoot().Find(path)) return *node;

    // Cuts the path back a name at a time until something is found, so the message can list what
    // is there. If only "A" exists, "A/B/C" is tried as "A/B/C", "A/B" and "A"; the last resort is
    // the empty path, the root.
    std::string_view known = path;
    while (!SceneRoot().Find(known)) known = known.substr(0, known.find('/') == known.npos ? 0 : known.rfind('/'));
    std::string names;
    for (const auto& child : SceneRoot().At(known).Children()) names += (names.empty() ? "" : ", ") + child->name;
    throw Failure(fmt::format(R"("{}" is missing; "{}" holds: {})", path, known, names));
}

Vec2 Driver::FromTopLeft(Vec2 point) const { return {point.x, platform_.screenSize.y - point.y}; }

// `pixel` is in the engine's coordinates already. The extra Step after the release lets the game
// see it, so this plays frames + 1.
void Driver::PressFor(Vec2 pixel, long frames) {
    Service<Input>().Press(Input::kMouse, pixel);
    while (frames-- > 0) Step();
    Service<Input>().Release(Input::kMouse, pixel);
    Step();
}

void Driver::Tap(std::string_view path) { Hold(path, 0); }

void Driver::Hold(std::string_view path, double seconds) {
    const Node& node = Find(path);
    if (const auto obstacle = TapObstacle(node)) throw Failure(fmt::format(R"("{}" is {})", path, *obstacle));
    // TapObstacle reports a node without a centre as off screen, so value() has one here. A tap
    // asks for 0 s and is raised to kTapFrames.
    PressFor(LaidOutCenter(node).value(), std::max(ToFrames(seconds), kTapFrames));
}

void Driver::Reach(std::string_view path) {
    if (const auto obstacle = BringOnScreen(Find(path), [this] { Step(); })) {
        throw Failure(fmt::format(R"("{}" cannot be reached: {})", path, *obstacle));
    }
}

void Driver::Click(Vec2 point) { PressFor(FromTopLeft(point), kTapFrames); }

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Input& input = Service<Input>();
    input.Press(Input::kMouse, FromTopLeft(from));
    Step();
    // At least one move, so that a drag of 0 s still arrives at `to`. One of 0.5 s makes 30 moves,
    // the last exactly at `to`.
    const long frames = std::max(ToFrames(seconds), 1L);
    for (long frame = 1; frame <= frames; ++frame) {
        input.Move(Input::kMouse, FromTopLeft(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))));
        Step();
    }
    input.Release(Input::kMouse, FromTopLeft(to));
    Step();
}

void Driver::Pinch(float from, float to, double seconds) {
    // Sends one phase to the fingers whose bits are set in `fingers`, then plays a frame. On a
    // screen 720 wide, a distance of 200 puts them at x 260 and 460.
    const auto report = [&](void (Input::*phase)(int, Vec2), int fingers, float distance) {
        for (const int finger : {0, 1}) {
            const Vec2 aside{finger == 0 ? -distance / 2 : distance / 2, 0};
            if (fingers & (1 << finger)) (Service<Input>().*phase)(finger, platform_.screenSize / 2 + aside);
        }
        Step();
    };
    // Real fingers never land in the same frame.
    constexpr int kFirst = 1, kSecond = 2, kBoth = kFirst | kSecond;
    report(&Input::Press, kFirst, from);
    report(&Input::Press, kSecond, from);
    const long frames = std::max(ToFrames(seconds), 1L);
    for (long frame = 1; frame <= frames; ++frame) {
        report(&Input::Move, kBoth, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    report(&Input::Release, kBoth, to);
}

void Driver::Wheel(float notches, std::optional<Vec2> point) {
    // Moves the pointer first, so the scroll happens over that point. The middle of the screen is
    // the same in both coordinates.
    Service<Input>().Move(Input::kMouse, FromTopLeft(point.value_or(platform_.screenSize / 2)));
    Service<Input>().Scroll(notches);
    Step();
}

Value Driver::State() const {
    if (!runtime_) throw Failure("the game has quit");
    return Value::Map{{"game", Value::Parse(Game::DataAsset::Instance().ToJson()).value()},
                      {"cards", Value::Parse(Game::CardsData::Instance().ToJson()).value()}};
}

Value::Array Driver::Calls() { return native_->TakeCalls(); }

// Hands the list over and leaves an empty one, so each line is reported once.
std::vector<std::string> Driver::Errors() { return std::exchange(errors_, {}); }

std::vector<std::string> Driver::Links() { return std::exchange(links_, {}); }

Host::GlGraphics& Driver::Graphics() {
    // The window is made once and kept across restarts; platform_ carries its graphics to later
    // runtimes.
    if (!window_) {
        window_ = std::make_unique<Host::Window>(platform_.screenSize, growsOnAThread_);
        platform_.graphics = &window_->GetGraphics();
    }
    return window_->GetGraphics();
}

int Driver::Draw() {
    Host::GlGraphics& graphics = Graphics();
    const int calls = Service<Renderer>().Draw();
    graphics.Finish();
    return calls;
}

void Driver::Shot(const std::string& file) {
    // Draws again until the renderer reports a sharp picture. No Step is made, so neither the game
    // nor its clock moves on.
    do {
        Draw();
    } while (!Service<Renderer>().Sharp());
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(platform_.screenSize.x),
                    .height = static_cast<png_uint_32>(platform_.screenSize.y),
                    .format = PNG_FORMAT_RGB};
    // The zeros ask libpng for no conversion to 8 bits and for rows packed without gaps.
    if (!png_image_write_to_file(&image, file.c_str(), 0, window_->GetGraphics().ReadFrame().data(), 0, nullptr)) {
        throw Failure(fmt::format("cannot write {}: {}", file, image.message));
    }
}

// Each frame is timed twice from the same start: after the update, and after the drawing has been
// handed over.
FrameStats Driver::Frames(int count, const std::function<void()>& input) {
    FrameStats stats;
    std::vector<double> updates, frames;
    while (count-- > 0) {
        const auto start = std::chrono::steady_clock::now();
        const auto elapsed = [&] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        };
        input();
        Step();
        updates.push_back(elapsed());
        // As the game's window does: the frame is prepared while the device still draws the last one. A frame's time
        // is then the time between frames, and the last waits until it is drawn.
        Host::GlGraphics& graphics = Graphics();
        // Must come before Finish, so that preparing overlaps with the device's work on the
        // previous frame.
        Service<Renderer>().Prepare();
        graphics.Finish();
        stats.drawCalls = std::max(stats.drawCalls, Service<Renderer>().Submit());
        graphics.Flush();
        // `count` has already been lowered by the loop's test, so it is 0 in the last frame: for 3
        // frames the body sees 2, 1, 0.
        if (count == 0) graphics.Finish();
        frames.push_back(elapsed());
        stats.slowestMs = std::max(stats.slowestMs, frames.back());
        stats.textureBytes = window_->GetGraphics().TextureBytes();
    }
    stats.updateMs = Median(updates);
    stats.frameMs = Median(frames);
    return stats;
}

}  // namespace Playtest
