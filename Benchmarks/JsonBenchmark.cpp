// Reading the JSON of a hostile save: a long list of records, and a record of many keys. The time per item should
// stay the same as they grow.
#include <benchmark/benchmark.h>

#include <string>

#include "Engine/Core/Value.h"

namespace Playtest {
namespace {

std::string ListOf(int count) {
    std::string text = "[";
    for (int item = 0; item < count; ++item) text += R"({"a": 1, "b": 2},)";
    text.back() = ']';
    return text;
}

std::string RecordOf(int count) {
    std::string text = "{";
    for (int key = 0; key < count; ++key) text += "\"k" + std::to_string(key) + "\": 1,";
    text.back() = '}';
    return text;
}

template <std::string (*Make)(int)>
void Parse(benchmark::State& state) {
    const std::string text = Make(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Value::Parse(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(Parse<ListOf>)->Name("Json/List")->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);
BENCHMARK(Parse<RecordOf>)->Name("Json/Record")->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Playtest
