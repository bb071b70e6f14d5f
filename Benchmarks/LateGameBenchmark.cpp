// The whole game on its late save: how fast it plays unseen, what its frames cost, and whether its memory stays flat.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "BareLoop.h"
#include "LateSave.h"
#include "Play/Limits.h"
#include "Play/Sights.h"
#include "Report.h"
#include "Stopwatch.h"

namespace Playtest {
namespace {

constexpr double kLeastTimesRealTime = 200;
// Drawn holds each sight to this; Frame holds the islands at rest to the stricter goal below.
constexpr double kMostTimesBareLoop = 2;
// A goal on this project's machine, which another machine need not meet.
constexpr double kTimesBareLoopGoal = 1.25;
constexpr double kMostGrowthMegabytes = 2;

constexpr double kSettlingSeconds = 20;
constexpr int kTimedFrames = 120, kGlanceFrames = 6;
constexpr int kLanguages = 4;
constexpr int kRoundsAnHour = 4;
constexpr double kSecondsAnHour = 3600;

double Megabytes(size_t bytes) { return static_cast<double>(bytes) / kMegabyte; }

// The first two numbers of statm are the total and the resident size, both in pages, hence the
// product with the page size.
double ResidentMegabytes() {
    size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return Megabytes(resident * sysconf(_SC_PAGESIZE));
}

void Unseen(benchmark::State& state) {
    const LateSave save;
    Driver driver(save.options);
    driver.Wait(kSettlingSeconds);
    const Stopwatch watch;
    while (state.KeepRunning()) driver.Wait(1);
    // Each iteration plays one second, so iterations over elapsed seconds is the speed: 1000
    // iterations in 4 s make 250 times real time. The watch starts after the settling, which is
    // left out.
    Report(state).AtLeast(kLeastTimesRealTime, static_cast<double>(state.iterations()) / watch.Seconds(),
                          "x real time");
}

// The slowest frame of the approach is the one that loads the most art.
void Drawn(benchmark::State& state, const Sight& sight) {
    const LateSave save;
    // Measured before the driver exists, because the bare loop needs to be the only window open.
    const double bare = BareLoopMilliseconds(save.options.size, kTimedFrames);
    Driver driver(save.options);
    driver.Wait(kSettlingSeconds);
    // Drawn ahead of the approach, so that whatever the very first frame costs stays out of the
    // approach's slowest.
    driver.Frames(1);
    const FrameStats approach = Approach(driver, sight);
    FrameStats frames;
    while (state.KeepRunning()) {
        frames = driver.Frames(kTimedFrames);
        // The benchmark library takes seconds. With manual time it reports the cost of one frame,
        // not of all 120.
        state.SetIterationTime(frames.frameMs / 1000);
    }
    Report(state)
        .AtMost(kMostTimesBareLoop, frames.frameMs / bare, fmt::format("x the bare loop's {:.2f} ms", bare))
        .AtMost(kMostDrawCalls, std::max(approach.drawCalls, frames.drawCalls), "draw calls")
        .AtMost(Megabytes(kMostTextureBytes), Megabytes(frames.textureBytes), "MB of textures")
        .Note(approach.slowestMs, "ms for the slowest frame on the way");
}

// The late save at rest against the bare loop, with so many of the software renderer's threads; 0 leaves it all of
// them. The main thread's part does not shrink with more threads.
void Frame(benchmark::State& state, int threads) {
    // Mesa's software renderer reads this variable when it starts, so it is set before either the
    // bare loop or the driver opens, and both run with the same number of threads.
    const char* kThreads = "LP_NUM_THREADS";
    // Copied into a string, since the pointer from getenv need not outlive the setenv below.
    const std::optional<std::string> before =
        std::getenv(kThreads) ? std::optional<std::string>(std::getenv(kThreads)) : std::nullopt;
    if (threads > 0) {
        setenv(kThreads, std::to_string(threads).c_str(), 1);
    } else {
        unsetenv(kThreads);
    }
    const LateSave save;
    const BareLoopTimes bareTimes = TimeBareLoop(save.options.size, kTimedFrames);
    const double bare = bareTimes.medianMs;
    FrameStats frames;
    double cpu = 0, mainCpu = 0;
    {
        Driver driver(save.options);
        driver.Wait(kSettlingSeconds);
        // These frames are drawn and their figures dropped, so that one-time costs of drawing fall
        // outside the measured ones.
        driver.Frames(kTimedFrames);
        while (state.KeepRunning()) {
            // Both clocks are read around the same frames. The process clock takes in the
            // renderer's threads, the thread clock just the one that runs this loop.
            const double cpuBefore = ProcessCpuMilliseconds(), mainBefore = ThreadCpuMilliseconds();
            frames = driver.Frames(kTimedFrames);
            cpu = (ProcessCpuMilliseconds() - cpuBefore) / kTimedFrames;
            mainCpu = (ThreadCpuMilliseconds() - mainBefore) / kTimedFrames;
            state.SetIterationTime(frames.frameMs / 1000);
        }
    }
    // The driver is gone by now. Restoring the variable, or its absence, keeps this thread count
    // from reaching the benchmarks that run afterwards.
    if (before) {
        setenv(kThreads, before->c_str(), 1);
    } else {
        unsetenv(kThreads);
    }
    state.counters["x_bare"] = frames.frameMs / bare;
    state.counters["cpu_x_bare"] = cpu / bareTimes.cpuMs;
    state.counters["main_cpu_ms"] = mainCpu;
    Report(state)
        .AtMost(kTimesBareLoopGoal, frames.frameMs / bare,
                fmt::format("x the bare loop's {:.2f} ms ({:.2f} ms a frame, {:.2f} of them to update)", bare,
                            frames.frameMs, frames.updateMs))
        .Note(cpu / bareTimes.cpuMs,
              fmt::format(
                  "x the bare loop's processor time ({:.2f} ms a frame against {:.2f}, {:.2f} of them on the main "
                  "thread)",
                  cpu, bareTimes.cpuMs, mainCpu));
}

// A quarter of an hour: the whole tour, another language, a short absence, and idling.
void PlayRound(Driver& driver, int round) {
    // Fixed before the tour starts: 3600 / 4 = 900 seconds from now on the engine's clock.
    const double end = Engine::Time() + kSecondsAnHour / kRoundsAnHour;
    for (const Sight& sight : Sights()) {
        Leave(driver);
        Approach(driver, sight, kGlanceFrames);
        driver.Wait(1);
    }
    Leave(driver);
    const std::string settings = "UIRoot/Bottom/SettingWindow(Clone)/";
    // The order matters: each tap opens what holds the next button, and the wait gives it time to
    // appear. Rounds 0 to 4 pick languages 0, 1, 2, 3 and 0.
    for (const std::string& button :
         {std::string("UIRoot/Bottom/MainGameUI(Clone)/Top/BG/setting"), settings + "BG/bg/language",
          fmt::format("{}Language/BG/info/#{}", settings, round % kLanguages)}) {
        driver.Tap(button);
        driver.Wait(1);
    }
    driver.Away(60);
    // Idles for what is left of the 900 seconds, so a longer tour shortens the idling and not the
    // pace of rounds an hour.
    driver.Wait(end - Engine::Time());
    driver.Calls();
}

// Growth counts from when every language has been seen, and with that all that is loaded once.
void Memory(benchmark::State& state) {
    const LateSave save;
    Driver driver(save.options);
    driver.Wait(kSettlingSeconds);
    // The count runs on through warm-up and measurement. Rounds 0 to 4 are the warm-up, five in
    // all, so the first language has also been returned to once before memory is read.
    int round = 0;
    while (round <= kLanguages) PlayRound(driver, round++);
    const double before = ResidentMegabytes();
    while (state.KeepRunning()) {
        // Eight hours make 32 rounds, numbers 5 to 36. Round 36 picks language 0, as round 4 did,
        // so both readings are taken in the same language. This holds for whole hours as long as
        // the rounds an hour are a multiple of the languages.
        for (int i = 0; i < state.range(0) * kRoundsAnHour; ++i) PlayRound(driver, round++);
    }
    // Read before the report draws its frame for the texture figure, which would otherwise count
    // as growth.
    const double after = ResidentMegabytes();
    Report(state)
        .AtMost(kMostGrowthMegabytes, after - before, "MB of growth")
        .Note(after, "MB resident")
        .AtMost(Megabytes(kMostTextureBytes), Megabytes(driver.Frames(1).textureBytes), "MB of textures");
}

// The figure that matters is the size in the label; the time is just that of adding it up.
void Package(benchmark::State& state) {
    size_t bytes = 0;
    while (state.KeepRunning()) bytes = PackageBytes();
    Report(state).AtMost(Megabytes(kMostPackageBytes), Megabytes(bytes), "MB");
}

bool Register() {
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("LateGame/Unseen", Unseen)->Unit(benchmark::kMillisecond);
    for (const Sight& sight : Sights()) {
        RegisterBenchmark(fmt::format("LateGame/Drawn/{}", sight.name).c_str(), Drawn, sight)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    // 0 stands for no limit and shows as "all" in the name.
    for (const int threads : {4, 0}) {
        RegisterBenchmark(
            fmt::format("LateGame/Frame/threads:{}", threads > 0 ? std::to_string(threads) : "all").c_str(), Frame,
            threads)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    // The argument reaches Memory as state.range(0). One iteration already plays all the hours.
    RegisterBenchmark("LateGame/Memory", Memory)->ArgName("hours")->Arg(8)->Iterations(1)->Unit(benchmark::kSecond);
    RegisterBenchmark("Package", Package)->Iterations(1)->Unit(benchmark::kMillisecond);
    return true;
}
// Initializing this constant is what registers the benchmarks, before main runs.
[[maybe_unused]] const bool kRegistered = Register();

}  // namespace
}  // namespace Playtest
