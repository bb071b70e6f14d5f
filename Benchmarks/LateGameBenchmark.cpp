// The whole game on a save with 8 buildings, 50 people and 11 insects: how fast it plays unseen, and what a frame
// costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "Game/Data/Saves.h"
#include "Play/ReadySaves.h"
#include "Playtest/Driver.h"

namespace Playtest {
namespace {

constexpr double kSettlingSeconds = 20;

class LateGameBenchmark : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        options_.data = (std::filesystem::temp_directory_path() / "thimble-isles-XXXXXX").string();
        if (!mkdtemp(options_.data.data())) throw Failure("cannot make a data folder");
        WriteSaves();
        driver.emplace(options_).Wait(kSettlingSeconds);
    }

    void TearDown(benchmark::State&) override {
        driver.reset();
        std::filesystem::remove_all(options_.data);
    }

protected:
    std::optional<Driver> driver;

private:
    void WriteSaves() {
        Engine::Platform platform = MakePlatform(options_);
        const Engine::Runtime runtime(platform);
        LateGame(Game::DataAsset::Instance(), Game::CardsData::Instance());
        if (!Game::SaveGame()) throw Failure("cannot write the saves");
    }

    Options options_;
};

BENCHMARK_F(LateGameBenchmark, Unseen)(benchmark::State& state) {
    for ([[maybe_unused]] auto second : state) driver->Wait(1);
    state.counters["times_real_time"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}

BENCHMARK_F(LateGameBenchmark, Drawn)(benchmark::State& state) {
    FrameStats frame = driver->Frames(1);  // the first one uploads the textures
    int mostCalls = 0;
    for ([[maybe_unused]] auto each : state) {
        frame = driver->Frames(1);
        mostCalls = std::max(mostCalls, frame.drawCalls);
    }
    state.counters["draw_calls"] = mostCalls;
    state.counters["texture_bytes"] = static_cast<double>(frame.textureBytes);
}

}  // namespace
}  // namespace Playtest
