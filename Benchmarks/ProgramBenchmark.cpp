// The real program on a virtual display, with the late save, beside the bare loop in a window of its own: how soon each
// shows a frame, how even their frames are, how much memory they hold while drawing, and what the game takes
// unfocused.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
// Goals on this project's machine, which another machine need not meet.
constexpr double kFirstFrameGoalSeconds = 0.2;
constexpr double kSlowestFramesGoal = 1.3;  // the 99th percentile against the median
constexpr double kResidentGoalMegabytes = 180;
constexpr double kPercentile = 0.99;
constexpr double kWatchedSeconds = 5;

// On a desktop of this size the game's window is 720 x 1280, as the bare loop's is. Both lie at its top left.
constexpr int kDesktopWidth = 800, kDesktopHeight = 1460;
constexpr int kWindowWidth = 720, kWindowHeight = 1280;
// A new frame changes some of these bands of the window: people walk, sprites move.
constexpr int kBands = 8, kBandRows = 8;
constexpr double kSameFrameMs = 4;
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

    double ResidentMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", id_));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1000;
        }
        throw Failure("it has ended");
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

    // The times between the frames that the window showed, in milliseconds, as seen by looking at it again and again.
    std::vector<double> FrameTimes(double seconds) const {
        std::vector<double> times;
        std::vector<char> last;
        const Stopwatch watch;
        double lastChange = -1;
        while (watch.Seconds() < seconds) {
            std::vector<char> seen;
            for (int band = 0; band < kBands; ++band) {
                XImage* image = XGetImage(display_.get(), DefaultRootWindow(display_.get()), 0,
                                          (2 * band + 1) * kWindowHeight / (2 * kBands), kWindowWidth, kBandRows,
                                          AllPlanes, ZPixmap);
                seen.insert(seen.end(), image->data, image->data + image->bytes_per_line * image->height);
                XDestroyImage(image);
            }
            const double now = watch.Milliseconds();
            if (seen == last) continue;
            // The bands are read one by one, so a frame may be seen half shown first.
            if (now - lastChange > kSameFrameMs) {
                if (lastChange >= 0 && !last.empty()) times.push_back(now - lastChange);
                lastChange = now;
            }
            last.swap(seen);
        }
        return times;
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

struct Watched {
    double firstFrameSeconds = 0;
    double medianMs = 0, percentileMs = 0, framesASecond = 0;
    double residentMegabytes = 0;
};

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[std::min(values.size() - 1, static_cast<size_t>(share * values.size()))];
}

// Until its first frame shows, then while it draws.
Watched Watch(const Desktop& desktop, const Child& program, const Stopwatch& sinceStart) {
    Watched watched;
    WaitUntil("a frame is shown", [&] { return desktop.ShowsSomething(); });
    watched.firstFrameSeconds = sinceStart.Seconds();
    std::this_thread::sleep_for(2s);
    const std::vector<double> times = desktop.FrameTimes(kWatchedSeconds);
    watched.medianMs = Percentile(times, 0.5);
    watched.percentileMs = Percentile(times, kPercentile);
    watched.framesASecond = static_cast<double>(times.size()) / kWatchedSeconds;
    watched.residentMegabytes = program.ResidentMegabytes();
    return watched;
}

void Program(benchmark::State& state) {
    const LateSave save;
    const Desktop desktop(save.options.data);
    const std::string environment = fmt::format("DISPLAY={} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy", desktop.Name());
    Watched bare, game;
    {
        const Stopwatch sinceStart;
        const Child loop(fmt::format(R"({} exec "$1" >/dev/null 2>&1)", environment), BARE_PROGRAM);
        bare = Watch(desktop, loop, sinceStart);
    }
    WaitUntil("the bare loop's window is gone", [&] { return !desktop.ShowsSomething(); });

    const Stopwatch sinceStart;
    const Child program(fmt::format(R"({} exec "$0" --data "$1" >/dev/null 2>&1)", environment), save.options.data);
    while (state.KeepRunning()) game = Watch(desktop, program, sinceStart);

    desktop.TakeFocus();
    std::this_thread::sleep_for(1s);
    const Stopwatch unfocused;
    const double cpuBefore = program.CpuSeconds();
    std::this_thread::sleep_for(3s);
    const double unfocusedPercent = 100 * (program.CpuSeconds() - cpuBefore) / unfocused.Seconds();

    const double slowest = game.percentileMs / game.medianMs, bareSlowest = bare.percentileMs / bare.medianMs;
    state.counters["first_frame_x_bare"] = game.firstFrameSeconds / bare.firstFrameSeconds;
    state.counters["p99_x_median"] = slowest;
    state.counters["resident_x_bare"] = game.residentMegabytes / bare.residentMegabytes;
    Report(state)
        .AtMost(kMostFirstFrameSeconds, game.firstFrameSeconds, "s to the first frame")
        .AtMost(kFirstFrameGoalSeconds, game.firstFrameSeconds,
                fmt::format("s, {:.2f}x the bare loop's {:.3f}", game.firstFrameSeconds / bare.firstFrameSeconds,
                            bare.firstFrameSeconds))
        .AtMost(kSlowestFramesGoal, slowest,
                fmt::format("x the median frame for the 99th percentile ({:.1f} ms against {:.1f}; bare loop "
                            "{:.2f}x, {:.1f} against {:.1f}; frames a second seen {:.0f} and {:.0f})",
                            game.percentileMs, game.medianMs, bareSlowest, bare.percentileMs, bare.medianMs,
                            game.framesASecond, bare.framesASecond))
        .AtMost(kResidentGoalMegabytes, game.residentMegabytes,
                fmt::format("MB resident while drawing, {:.2f}x the bare loop's {:.0f}",
                            game.residentMegabytes / bare.residentMegabytes, bare.residentMegabytes))
        .AtMost(kMostUnfocusedPercent, unfocusedPercent, "% of a core unfocused");
}
BENCHMARK(Program)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Playtest
