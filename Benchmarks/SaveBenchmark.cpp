// What a save of the late game costs: the part that runs in a frame, and the whole write of both files.
#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Saves.h"
#include "LateSave.h"
#include "Report.h"
#include "Stopwatch.h"

namespace Playtest {
namespace {

constexpr double kFrameMilliseconds = 1000.0 / 60;

void Save(benchmark::State& state) {
    const LateSave save;
    Engine::Platform platform = MakePlatform(save.options);
    platform.log = [](Engine::LogLevel, std::string_view) {};
    const Engine::Runtime runtime(platform);
    Game::DataAsset& data = Game::DataAsset::Instance();
    Game::CardsData& cards = Game::CardsData::Instance();
    double serialized = 0, written = 0, slowest = 0;
    int rounds = 0;
    while (state.KeepRunning()) {
        const Stopwatch text;
        benchmark::DoNotOptimize(data.ToJson().size() + cards.ToJson().size());
        serialized += text.Milliseconds();
        const Stopwatch whole;
        if (!Game::SaveGame()) throw Failure("cannot write the saves");
        const double ms = whole.Milliseconds();
        written += ms;
        slowest = std::max(slowest, ms);
        ++rounds;
    }
    Report(state)
        .AtMost(kFrameMilliseconds, serialized / rounds, "ms to serialize both files")
        .Note(written / rounds, "ms for a whole save")
        .Note(slowest, "ms for the slowest");
}

[[maybe_unused]] const bool kRegistered = [] {
    benchmark::RegisterBenchmark("LateGame/Save", Save)->Iterations(50)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace Playtest
