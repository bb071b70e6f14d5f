#include "Engine/Render/Batcher.h"

#include <algorithm>
#include <tuple>

#include "Engine/Render/Polygon.h"

namespace Engine {
namespace {

using Vertex = Graphics::Vertex;

constexpr int kCellPixels = 8;
// A smaller area would cut the first batch into more pieces than it saves pixels.
constexpr float kLeastCoverSide = 16;

// Joins the areas that meet along a whole side, taking `along` as the axis on which they follow each other.
void JoinAlong(std::vector<Rect>& areas, float Vec2::*along, float Vec2::*across) {
    std::ranges::sort(
        areas, {}, [&](const Rect& area) { return std::tuple(area.min.*across, area.max.*across, area.min.*along); });
    size_t kept = 0;
    for (const Rect& area : areas) {
        Rect& last = areas[kept > 0 ? kept - 1 : 0];
        if (kept > 0 && last.min.*across == area.min.*across && last.max.*across == area.max.*across &&
            last.max.*along >= area.min.*along) {
            last.max.*along = std::max(last.max.*along, area.max.*along);
        } else {
            areas[kept++] = area;
        }
    }
    areas.resize(kept);
}

int CellOf(float pixel, int cells) {
    return static_cast<int>(std::clamp(pixel / kCellPixels, 0.0f, static_cast<float>(cells - 1)));
}

}  // namespace

void Batcher::Begin(int width, int height) {
    columns_ = width / kCellPixels + 1;
    rows_ = height / kCellPixels + 1;
    topBatch_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
    used_ = 0;
    corners_.clear();
    covered_.clear();
}

Batcher::Shape Batcher::Keep(std::span<const Vertex> polygon) {
    const auto [left, right] = std::ranges::minmax(polygon, {}, &Vertex::x);
    const auto [bottom, top] = std::ranges::minmax(polygon, {}, &Vertex::y);
    corners_.insert(corners_.end(), polygon.begin(), polygon.end());
    return {{{left.x, bottom.y}, {right.x, top.y}}, corners_.size() - polygon.size(), polygon.size()};
}

void Batcher::Add(Graphics::TextureId texture, std::span<const Vertex> polygon, bool covers) {
    if (polygon.size() < 3) return;
    const Shape shape = Keep(polygon);
    const auto [min, max] = shape.bounds;
    const int firstColumn = CellOf(min.x, columns_), width = CellOf(max.x, columns_) - firstColumn + 1;
    const int firstRow = CellOf(min.y, rows_), lastRow = CellOf(max.y, rows_);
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
        batches_[index].shapes.clear();
    }
    for (int row = firstRow; row <= lastRow; ++row) std::fill_n(cellsOf(row), width, index);
    batches_[index].shapes.push_back(shape);
    lastBatch_ = index;
    if (covers) Cover(shape.bounds);
}

void Batcher::Cover(const Rect& area) {
    if (lastBatch_ > 0 && area.Size().x > 0 && area.Size().y > 0) covered_.push_back(area);
}

void Batcher::Hide(const Rect& area) {
    for (Batch& batch : std::span(batches_).first(used_)) {
        around_.clear();
        for (const Shape& shape : batch.shapes) KeepAround(shape, area);
        batch.shapes.swap(around_);
    }
}

void Batcher::KeepAround(const Shape& shape, const Rect& area) {
    if (!shape.bounds.Overlaps(area)) return around_.push_back(shape);
    if (area.Contains(shape.bounds.min) && area.Contains(shape.bounds.max)) return;
    Polygon rest;
    for (const Vertex& corner : std::span(corners_).subspan(shape.first, shape.count)) rest.Add(corner);
    // A cut that ends on a slanting side could open pinholes between this shape and its neighbour.
    if (!rest.IsUpright()) return around_.push_back(shape);

    const auto keep = [&](const Polygon& part) {
        if (!part.Empty()) around_.push_back(Keep(part.Corners()));
    };
    keep(rest.SplitOff(&Vertex::y, area.min.y));
    Polygon beside = rest.SplitOff(&Vertex::y, area.max.y);
    keep(rest);
    keep(beside.SplitOff(&Vertex::x, area.min.x));
    beside.SplitOff(&Vertex::x, area.max.x);
    keep(beside);
}

int Batcher::Flush(Graphics& graphics) {
    if (used_ > 0) {
        JoinAlong(covered_, &Vec2::y, &Vec2::x);
        JoinAlong(covered_, &Vec2::x, &Vec2::y);
        std::erase_if(covered_, [](const Rect& area) {
            return area.Size().x < kLeastCoverSide || area.Size().y < kLeastCoverSide;
        });
        std::vector<Shape>& first = batches_[0].shapes;
        for (const Rect& area : covered_) {
            around_.clear();
            for (const Shape& shape : first) KeepAround(shape, area);
            first.swap(around_);
        }
    }
    for (const Batch& batch : std::span(batches_).first(used_)) {
        triangles_.clear();
        for (const Shape& shape : batch.shapes) {
            const auto polygon = std::span(corners_).subspan(shape.first, shape.count);
            for (size_t i = 2; i < polygon.size(); ++i) {
                triangles_.insert(triangles_.end(), {polygon[0], polygon[i - 1], polygon[i]});
            }
        }
        graphics.DrawTriangles(batch.texture, triangles_);
    }
    return used_;
}

}  // namespace Engine
