// What a save of the late game costs: serializing both files, which is all that a save during play costs a frame, and
// the whole save with the pair before kept and every file synced. And what a start pays to choose the pair and load it.
#include <optional>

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
    std::optional<Engine::Runtime> runtime(std::in_place, platform);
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
    constexpr int kStarts = 20;
    double loaded = 0;
    for (int start = 0; start < kStarts; ++start) {
        runtime.reset();
        runtime.emplace(platform);
        const Stopwatch load;
        Game::DataAsset::Instance();
        Game::CardsData::Instance();
        loaded += load.Milliseconds();
    }
    Report(state)
        .AtMost(kFrameMilliseconds, serialized / rounds, "ms to serialize both files")
        .Note(written / rounds, "ms for a whole save")
        .Note(slowest, "ms for the slowest")
        .Note(loaded / kStarts, "ms to choose the pair and load it at a start");
}

[[maybe_unused]] const bool kRegistered = [] {
    benchmark::RegisterBenchmark("LateGame/Save", Save)->Iterations(50)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace Playtest
