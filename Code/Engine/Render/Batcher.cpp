#include "Engine/Render/Batcher.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kCellPixels = 8;

int CellOf(float pixel, int cells) {
    return static_cast<int>(std::clamp(pixel / kCellPixels, 0.0f, static_cast<float>(cells - 1)));
}

}  // namespace

void Batcher::Begin(int width, int height) {
    columns_ = width / kCellPixels + 1;
    rows_ = height / kCellPixels + 1;
    topBatch_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
    used_ = 0;
}

void Batcher::Add(Graphics::TextureId texture, std::span<const Graphics::Vertex> polygon) {
    if (polygon.size() < 3) return;
    const auto [left, right] = std::ranges::minmax(polygon, {}, &Graphics::Vertex::x);
    const auto [bottom, top] = std::ranges::minmax(polygon, {}, &Graphics::Vertex::y);
    const int firstColumn = CellOf(left.x, columns_), width = CellOf(right.x, columns_) - firstColumn + 1;
    const int firstRow = CellOf(bottom.y, rows_), lastRow = CellOf(top.y, rows_);
    const auto cellsOf = [&](int row) {
        return topBatch_.data() + static_cast<std::ptrdiff_t>(row) * columns_ + firstColumn;
    };

    std::uint16_t index = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        const std::uint16_t* cells = cellsOf(row);
        index = std::max(index, *std::max_element(cells, cells + width));
    }
    while (index < used_ && batches_[index].texture != texture) ++index;
    if (index == used_) {
        if (++used_ > batches_.size()) batches_.emplace_back();
        batches_[index].texture = texture;
        batches_[index].vertices.clear();
    }
    for (int row = firstRow; row <= lastRow; ++row) std::fill_n(cellsOf(row), width, index);

    std::vector<Graphics::Vertex>& vertices = batches_[index].vertices;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        vertices.insert(vertices.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

void Batcher::Hide(const Rect& area) {
    const auto within = [&](const Graphics::Vertex& corner) {
        return corner.x >= area.min.x && corner.x <= area.max.x && corner.y >= area.min.y && corner.y <= area.max.y;
    };
    for (Batch& batch : std::span(batches_).first(used_)) {
        auto kept = batch.vertices.begin();
        for (auto triangle = kept; triangle != batch.vertices.end(); triangle += 3) {
            if (std::all_of(triangle, triangle + 3, within)) continue;
            for (int corner = 0; corner < 3; ++corner) *kept++ = triangle[corner];
        }
        batch.vertices.erase(kept, batch.vertices.end());
    }
}

int Batcher::Flush(Graphics& graphics) {
    for (const Batch& batch : std::span(batches_).first(used_)) graphics.DrawTriangles(batch.texture, batch.vertices);
    return used_;
}

}  // namespace Engine
