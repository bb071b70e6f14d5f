#include "Engine/Render/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

constexpr float kFar = 1e6f;

// One pass of a squared distance transform, along the lines whose cells lie `step` apart. Nothing beyond `reach`
// matters, so looking at those few neighbours is enough.
void Spread(std::vector<float>& squares, int lines, int lineStep, int length, int step, int reach) {
    std::vector<float> source(length + 2 * reach, kFar), result(length);
    const float* in = source.data();
    float* out = result.data();
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i) source[i + reach] = squares[line * lineStep + i * step];
        std::ranges::fill(result, kFar);
        for (int offset = -reach; offset <= reach; ++offset) {
            const auto cost = static_cast<float>(offset * offset);
            for (int i = 0; i < length; ++i) out[i] = std::min(out[i], in[i + reach + offset] + cost);
        }
        for (int i = 0; i < length; ++i) squares[line * lineStep + i * step] = result[i];
    }
}

}  // namespace

void CoverageToDistance(std::span<std::uint8_t> pixels, int width, int spread) {
    const int height = static_cast<int>(pixels.size()) / width;
    std::vector<float> toShape(pixels.size()), toVoid(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // A partly covered pixel tells how far from its middle the edge passes.
        const float inside = static_cast<float>(pixels[i]) / 255 - 0.5f;
        toShape[i] = pixels[i] == 0 ? kFar : inside < 0 ? inside * inside : 0;
        toVoid[i] = pixels[i] == 255 ? kFar : inside > 0 ? inside * inside : 0;
    }
    for (std::vector<float>* squares : {&toShape, &toVoid}) {
        Spread(*squares, height, width, width, 1, spread);
        Spread(*squares, width, 1, height, width, spread);
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const float distance = (std::sqrt(toVoid[i]) - std::sqrt(toShape[i])) / static_cast<float>(spread);
        pixels[i] = static_cast<std::uint8_t>(std::lround(std::clamp(distance + 1, 0.0f, 2.0f) * 127.5f));
    }
}

}  // namespace Engine
