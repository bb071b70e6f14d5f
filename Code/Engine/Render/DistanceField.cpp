#include "Engine/Render/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Engine {
namespace {

constexpr float kFar = 1e6f;

// One pass of a squared distance transform, along the lines whose cells lie `step` apart: each cell takes the least of
// every cell's value plus the square of its distance. The lower envelope of those parabolas is found first, so a line
// takes time in proportion to its length. A far cell adds no parabola, and a line of them stays far.
void Spread(std::vector<float>& squares, int lines, int lineStep, int length, int step) {
    std::vector<float> values(length);
    std::vector<int> apexes(length);
    std::vector<double> starts(length);  // where each parabola of the envelope becomes the lowest
    for (int line = 0; line < lines; ++line) {
        float* cells = &squares[static_cast<size_t>(line) * lineStep];
        for (int i = 0; i < length; ++i) values[i] = cells[static_cast<ptrdiff_t>(i) * step];
        const auto height = [&](int apex) { return values[apex] + static_cast<double>(apex) * apex; };
        int count = 0;
        for (int apex = 0; apex < length; ++apex) {
            if (values[apex] >= kFar) continue;
            double start = -std::numeric_limits<double>::infinity();
            for (; count > 0; --count) {
                const int last = apexes[count - 1];
                start = (height(apex) - height(last)) / (2.0 * (apex - last));
                if (start > starts[count - 1]) break;
            }
            if (count == 0) start = -std::numeric_limits<double>::infinity();
            apexes[count] = apex;
            starts[count++] = start;
        }
        if (count == 0) continue;
        for (int i = 0, lowest = 0; i < length; ++i) {
            while (lowest + 1 < count && starts[lowest + 1] < i) ++lowest;
            const int offset = i - apexes[lowest];
            cells[static_cast<ptrdiff_t>(i) * step] = values[apexes[lowest]] + static_cast<float>(offset * offset);
        }
    }
}

// The first pass, along rows, where every cell that is not far holds at most a quarter: then only the nearest such cell
// on either side can be the least, since any farther one adds at least one more.
void SpreadRows(std::vector<float>& squares, int rows, int width) {
    std::vector<int> left(width);
    for (int row = 0; row < rows; ++row) {
        float* cells = &squares[static_cast<size_t>(row) * width];
        for (int i = 0, near = -1; i < width; ++i) left[i] = near = cells[i] < kFar ? i : near;
        for (int i = width - 1, right = -1; i >= 0; --i) {
            if (cells[i] < kFar) right = i;
            float least = kFar;
            for (const int near : {left[i], right}) {
                if (near < 0) continue;
                least = std::min(least, cells[near] + static_cast<float>((i - near) * (i - near)));
            }
            cells[i] = least;
        }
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
        SpreadRows(*squares, height, width);
        Spread(*squares, width, 1, height, width);
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const float distance = (std::sqrt(toVoid[i]) - std::sqrt(toShape[i])) / static_cast<float>(spread);
        // Rounded half away from zero, as lround does but without its call: the fraction of so small a float is exact.
        const float level = std::clamp(distance + 1, 0.0f, 2.0f) * 127.5f;
        const int whole = static_cast<int>(level);
        pixels[i] = static_cast<std::uint8_t>(whole + (level - static_cast<float>(whole) >= 0.5f ? 1 : 0));
    }
}

}  // namespace Engine
