// A crowd of walking people under a full-screen panel: what a frame costs unseen, and what drawing it takes.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <optional>

#include "Engine/Platform/Platform.h"
#include "Engine/RecordingGraphics.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Play/Limits.h"
#include "Report.h"
#include "Stopwatch.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr int kCrowd = 50;
constexpr int kColumns = 7;
constexpr double kMostUnseenMilliseconds = 0.05;

class Crowd : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        platform.packageFolder = PACKAGE_FOLDER;
        platform.graphics = &graphics;
        runtime.emplace(platform);
        Add(R"({"at": [0, 0, -5], "Camera": {}})");
        Add(R"({"Canvas": {}, "children": [{"stretch": 0, "Image": {"sprite": "kit/panel"}}]})");
        for (int i = 0; i < kCrowd; ++i) {
            // Rows of seven, centred on the middle column: person 0 stands at (-1.2, -1.5) as
            // skin1, person 48 at (1.2, 1.5), and person 49 alone in an eighth row at (-1.2, 2).
            // Doubled braces come out of fmt as single ones.
            Add(fmt::format(R"({{"at": [{}, {}], "Sort": {{}}, "Skeleton": {{"rig": "spine/person/SkeletonData",
                                 "skin": "skin{}", "animation": "face_walk"}}}})",
                            (i % kColumns - kColumns / 2) * 0.4, (i / kColumns - kColumns / 2) * 0.5, i + 1));
        }
    }
    void TearDown(benchmark::State&) override { runtime.reset(); }

protected:
    static void Add(const std::string& json) { Template(Value::Parse(json).value()).Instantiate(SceneRoot()); }

    RecordingGraphics graphics;  // in place of a device, so that only the engine is timed
    Platform platform;
    // Made in SetUp once `platform` is filled in, and ended in TearDown while the platform and
    // graphics it was given still exist.
    std::optional<Runtime> runtime;
};

BENCHMARK_DEFINE_F(Crowd, Unseen)(benchmark::State& state) {
    const Stopwatch watch;
    while (state.KeepRunning()) runtime->Step();
    // The mean over the whole loop: 2000 steps in 80 ms are reported as 0.04.
    Report(state).AtMost(kMostUnseenMilliseconds, watch.Milliseconds() / static_cast<double>(state.iterations()),
                         "ms a frame");
}
BENCHMARK_REGISTER_F(Crowd, Unseen)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Crowd, Drawn)(benchmark::State& state) {
    // Drawn once before KeepRunning starts the timer, so that the loading is not counted in the
    // frame time.
    int drawCalls = Service<Renderer>().Draw();  // loads the atlases
    while (state.KeepRunning()) {
        runtime->Step();
        // Keeps the highest count of all frames, so that one costly frame is not hidden by cheaper
        // ones after it.
        drawCalls = std::max(drawCalls, Service<Renderer>().Draw());
    }
    Report(state).AtMost(kMostDrawCalls, drawCalls, "draw calls");
}
BENCHMARK_REGISTER_F(Crowd, Drawn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Playtest
