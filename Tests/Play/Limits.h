// What the game may take on its late save, whatever the machine. A test holds it to these, and the benchmarks report
// against them.
#pragma once

#include <cstddef>

namespace Playtest {

constexpr size_t kMegabyte = 1'000'000;

constexpr int kMostDrawCalls = 60;
constexpr size_t kMostTextureBytes = 128 * kMegabyte;
constexpr size_t kMostPackageBytes = 40 * kMegabyte;

}  // namespace Playtest
