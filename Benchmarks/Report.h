// Puts a benchmark's figures beside their limits. Times depend on the machine, so a figure beyond its limit is marked
// but fails nothing.
#pragma once

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <string>
#include <string_view>

namespace Playtest {

class Report {
public:
    explicit Report(benchmark::State& state) : state_(state) {}

    Report& AtMost(double limit, double figure, std::string_view what) {
        return Add(fmt::format("{:.4g} {} (at most {:g}{})", figure, what, limit, figure > limit ? ": MISSED" : ""));
    }
    Report& AtLeast(double limit, double figure, std::string_view what) {
        return Add(fmt::format("{:.4g} {} (at least {:g}{})", figure, what, limit, figure < limit ? ": MISSED" : ""));
    }
    Report& Note(double figure, std::string_view what) { return Add(fmt::format("{:.3g} {}", figure, what)); }

private:
    Report& Add(const std::string& figure) {
        label_ += (label_.empty() ? "" : ", ") + figure;
        state_.SetLabel(label_);
        return *this;
    }

    benchmark::State& state_;
    std::string label_;
};

}  // namespace Playtest
