// The real program on a virtual display, with the late save: how soon it shows a frame, and what it takes unfocused.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "LateSave.h"
#include "Report.h"
#include "Stopwatch.h"

// Last, because their macros take common words.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Playtest {
namespace {

using namespace std::chrono_literals;

constexpr double kMostFirstFrameSeconds = 1;
constexpr double kMostUnfocusedPercent = 1;

// On a desktop of this size the game's window is 720 x 1280.
constexpr int kDesktopWidth = 800, kDesktopHeight = 1460;
constexpr double kPatienceSeconds = 60;

void WaitUntil(const std::string& what, const std::function<bool()>& holds) {
    for (const Stopwatch watch; !holds(); std::this_thread::sleep_for(5ms)) {
        if (watch.Seconds() > kPatienceSeconds) throw Failure("waited in vain until " + what);
    }
}

// A program that runs for as long as this lives. `script` has the folder as $1, and ends by exec.
class Child {
public:
    Child(const std::string& script, const std::string& folder) {
        const char* arguments[]{"sh", "-c", script.c_str(), PROGRAM, folder.c_str(), nullptr};
        if (posix_spawnp(&id_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
            throw Failure("cannot run " + script);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }

    // Of all its threads.
    double CpuSeconds() const {
        clockid_t clock{};
        timespec time{};
        if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &time) != 0) throw Failure("it has ended");
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

private:
    pid_t id_ = 0;
};

class Desktop {
public:
    explicit Desktop(const std::string& folder)
        : server_(fmt::format(R"(exec Xvfb -displayfd 3 -screen 0 {}x{}x24 -nolisten tcp 3>"$1/display" 2>/dev/null)",
                              kDesktopWidth, kDesktopHeight),
                  folder) {
        int number = 0;
        WaitUntil("the display is up", [&] { return !(std::ifstream(folder + "/display") >> number).fail(); });
        name_ = fmt::format(":{}", number);
        display_.reset(XOpenDisplay(name_.c_str()));
        if (!display_) throw Failure("cannot open the display " + name_);
    }

    const std::string& Name() const { return name_; }

    // The desktop and a new window are black.
    bool ShowsSomething() const {
        XImage* image = XGetImage(display_.get(), DefaultRootWindow(display_.get()), kDesktopWidth / 2,
                                  kDesktopHeight / 2, 1, 1, AllPlanes, ZPixmap);
        const bool lit = XGetPixel(image, 0, 0) != 0;
        XDestroyImage(image);
        return lit;
    }

    void TakeFocus() const {
        XSetInputFocus(display_.get(), None, RevertToNone, CurrentTime);
        XSync(display_.get(), False);
    }

private:
    Child server_;
    std::string name_;
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display_{nullptr, XCloseDisplay};
};

void Program(benchmark::State& state) {
    const LateSave save;
    const Desktop desktop(save.options.data);
    const Stopwatch sinceStart;
    const Child game(fmt::format(R"(DISPLAY={} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec "$0" --data "$1" )"
                                 R"(>/dev/null 2>&1)",
                                 desktop.Name()),
                     save.options.data);
    while (state.KeepRunning()) WaitUntil("a frame is shown", [&] { return desktop.ShowsSomething(); });
    const double firstFrame = sinceStart.Seconds();

    std::this_thread::sleep_for(2s);
    desktop.TakeFocus();
    std::this_thread::sleep_for(1s);
    const Stopwatch unfocused;
    const double cpuBefore = game.CpuSeconds();
    std::this_thread::sleep_for(3s);
    Report(state)
        .AtMost(kMostFirstFrameSeconds, firstFrame, "s to the first frame")
        .AtMost(kMostUnfocusedPercent, 100 * (game.CpuSeconds() - cpuBefore) / unfocused.Seconds(),
                "% of a core unfocused");
}
BENCHMARK(Program)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Playtest
