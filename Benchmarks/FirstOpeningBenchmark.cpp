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
constexpr int kRounds = 5;
constexpr int kMostTries = 200;
constexpr int kOtherLanguages = 3;

// The slowest frame of an opening from the islands at rest. The window is loaded in the frame in which the tap ends,
// which is played but not drawn, so that frame is counted together with the first one drawn.
double OpeningMs(Driver& driver, const Sight& sight) {
    Leave(driver);
    driver.Wait(1);
    driver.Reach(sight.opener);
    for (int i = 0; i < kMostTries && TapObstacle(driver.Find(sight.opener)); ++i) driver.Wait(1);
    driver.Frames(2);
    const Stopwatch watch;
    driver.Tap(sight.opener);
    const double tapMs = watch.Milliseconds();
    const double slowest = std::max(tapMs + driver.Frames(1).slowestMs, driver.Frames(kOpeningFrames - 1).slowestMs);
    Leave(driver);
    return slowest;
}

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
    std::vector<double> fresh, afterLanguage;
    Driver driver(save.options);
    int round = 0;
    while (state.KeepRunning()) {
        if (round > 0) driver.Restart(0);
        driver.Wait(kSettlingSeconds);
        const double first = OpeningMs(driver, sight);
        const double second = OpeningMs(driver, sight);
        fresh.push_back(first - second);
        ChangeLanguage(driver, 1 + round % kOtherLanguages);
        const double changed = OpeningMs(driver, sight);
        afterLanguage.push_back(changed - OpeningMs(driver, sight));
        state.SetIterationTime(first / 1000);
        ++round;
    }
    const double freshMs = Median(fresh), languageMs = Median(afterLanguage);
    const auto [least, most] = std::ranges::minmax(fresh);
    Report(state)
        .AtMost(kFrameMs, freshMs, fmt::format("ms extra ({:.1f} to {:.1f})", least, most))
        .Note(freshMs / bare, fmt::format("x the bare loop's {:.2f} ms", bare))
        .AtMost(kFrameMs, languageMs, "ms extra after a language change")
        .Note(languageMs / bare, "x the bare loop");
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
