// A crowd of walking people under a full-screen panel: what a frame costs unseen, and what drawing it takes.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <optional>

#include "Engine/Platform/Graphics.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"

namespace Engine {
namespace {

constexpr int kCrowd = 50;
constexpr int kColumns = 7;
constexpr int kMostDrawCalls = 60;

// Counts in place of a device, so that only the engine's own work is timed.
class CountingGraphics : public Graphics {
public:
    TextureId CreateTexture(Format, int, int, const std::uint8_t*) override { return ++textures; }
    void UpdateRows(TextureId, int, int, const std::uint8_t*) override {}
    void DestroyTexture(TextureId) override {}
    std::size_t TextureBytes() const override { return 0; }
    void BeginFrame(int, int) override { triangles = 0; }
    void DrawTriangles(TextureId, std::span<const Vertex> vertices) override { triangles += vertices.size() / 3; }

    TextureId textures = 0;
    size_t triangles = 0;
};

class Crowd : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        platform.packageFolder = PACKAGE_FOLDER;
        platform.graphics = &graphics;
        runtime.emplace(platform);
        Add(R"({"at": [0, 0, -5], "Camera": {}})");
        Add(R"({"Canvas": {}, "children": [{"stretch": 0, "Image": {"sprite": "kit/panel"}}]})");
        for (int i = 0; i < kCrowd; ++i) {
            Add(fmt::format(R"({{"at": [{}, {}], "Sort": {{}}, "Skeleton": {{"rig": "spine/person/SkeletonData",
                                 "skin": "skin{}", "animation": "face_walk"}}}})",
                            (i % kColumns - kColumns / 2) * 0.4, (i / kColumns - kColumns / 2) * 0.5, i + 1));
        }
    }
    void TearDown(benchmark::State&) override { runtime.reset(); }

protected:
    static void Add(const std::string& json) { Template(Value::Parse(json).value()).Instantiate(SceneRoot()); }

    CountingGraphics graphics;
    Platform platform;
    std::optional<Runtime> runtime;
};

// The budget is 50 microseconds.
BENCHMARK_DEFINE_F(Crowd, Unseen)(benchmark::State& state) {
    while (state.KeepRunning()) runtime->Step();
}
BENCHMARK_REGISTER_F(Crowd, Unseen)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Crowd, Drawn)(benchmark::State& state) {
    int drawCalls = Service<Renderer>().Draw();  // loads the atlases
    while (state.KeepRunning()) {
        runtime->Step();
        drawCalls = std::max(drawCalls, Service<Renderer>().Draw());
    }
    state.counters["drawCalls"] = drawCalls;
    state.counters["triangles"] = static_cast<double>(graphics.triangles);
    if (drawCalls > kMostDrawCalls) state.SkipWithError("too many draw calls");
}
BENCHMARK_REGISTER_F(Crowd, Drawn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
