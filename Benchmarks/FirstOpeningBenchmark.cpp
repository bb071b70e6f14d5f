// What a window's first opening costs beyond its second, on the late save: the first loads its template and art, and
// decodes its tiles. A language change unloads every window, so the opening after one is a first opening again.
#include <algorithm>

#include "BareLoop.h"
#include "LateSave.h"
#include "Play/Sights.h"
#include "Playtest/Inspect.h"
#include "Report.h"
#include "Stopwatch.h"

namespace Playtest {
namespace {

constexpr double kFrameMs = 1000.0 / 60;
constexpr double kSettlingSeconds = 20;
constexpr int kBareFrames = 120, kOpeningFrames = 40;
constexpr int kRounds = 9;
constexpr int kMostTries = 200;
constexpr int kOtherLanguages = 3;

using Frames = std::vector<double>;

// The frames of an opening from the islands at rest, in ms. The window is loaded in the frame in which the tap ends,
// which is played but not drawn, so that frame is counted together with the first one drawn.
Frames Opening(Driver& driver, const Sight& sight) {
    Leave(driver);
    driver.Wait(1);
    driver.Reach(sight.opener);
    for (int i = 0; i < kMostTries && TapObstacle(driver.Find(sight.opener)); ++i) driver.Wait(1);
    driver.Frames(2);
    const Stopwatch watch;
    driver.Tap(sight.opener);
    Frames frames{watch.Milliseconds()};
    frames[0] += driver.Frames(1).slowestMs;
    while (frames.size() < kOpeningFrames) frames.push_back(driver.Frames(1).slowestMs);
    Leave(driver);
    return frames;
}

// What each frame of the first opening costs beyond the same frame of the second.
Frames Extra(Driver& driver, const Sight& sight) {
    Frames extra = Opening(driver, sight);
    const Frames second = Opening(driver, sight);
    for (size_t i = 0; i < extra.size(); ++i) extra[i] -= second[i];
    return extra;
}

// The frame that costs the most beyond its like in the second opening, as a median of the rounds, which keeps out the
// machine's own hiccups; and the range of the rounds' worst frames.
struct Worst {
    explicit Worst(const std::vector<Frames>& rounds) {
        for (size_t i = 0; i < kOpeningFrames; ++i) {
            Frames frame;
            for (const Frames& round : rounds) frame.push_back(round[i]);
            ms = std::max(ms, Median(frame));
        }
        for (const Frames& round : rounds) {
            least = std::min(least, std::ranges::max(round));
            most = std::max(most, std::ranges::max(round));
        }
    }

    double ms = -1e9, least = 1e9, most = -1e9;
};

void ChangeLanguage(Driver& driver, int language) {
    Leave(driver);
    const std::string settings = "UIRoot/Bottom/SettingWindow(Clone)/";
    for (const std::string& button :
         {std::string("UIRoot/Bottom/MainGameUI(Clone)/Top/BG/setting"), settings + "BG/bg/language",
          fmt::format("{}Language/BG/info/#{}", settings, language)}) {
        driver.Tap(button);
        driver.Wait(1);
    }
}

// Each round starts the game afresh.
void FirstOpening(benchmark::State& state, const Sight& sight) {
    const LateSave save;
    const double bare = BareLoopMilliseconds(save.options.size, kBareFrames);
    std::vector<Frames> fresh, afterLanguage;
    Driver driver(save.options);
    int round = 0;
    while (state.KeepRunning()) {
        if (round > 0) driver.Restart(0);
        driver.Wait(kSettlingSeconds);
        fresh.push_back(Extra(driver, sight));
        ChangeLanguage(driver, 1 + round % kOtherLanguages);
        afterLanguage.push_back(Extra(driver, sight));
        state.SetIterationTime(std::ranges::max(fresh.back()) / 1000);
        ++round;
    }
    const Worst first(fresh), changed(afterLanguage);
    Report(state)
        .AtMost(kFrameMs, first.ms, fmt::format("ms extra (rounds {:.1f} to {:.1f})", first.least, first.most))
        .Note(first.ms / bare, fmt::format("x the bare loop's {:.2f} ms", bare))
        .AtMost(kFrameMs, changed.ms,
                fmt::format("ms extra after a language change (rounds {:.1f} to {:.1f})", changed.least, changed.most))
        .Note(changed.ms / bare, "x the bare loop");
}

bool Register() {
    for (const Sight& sight : Sights()) {
        if (sight.opener.empty()) continue;
        benchmark::RegisterBenchmark(fmt::format("FirstOpening/{}", sight.name).c_str(), FirstOpening, sight)
            ->Iterations(kRounds)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}
[[maybe_unused]] const bool kRegistered = Register();

}  // namespace
}  // namespace Playtest
