/*
 * Gathers polygons in drawing order into few draw calls without changing what lies in front. Begin
 * starts a frame; Add puts a polygon into the earliest batch that has its texture and is not
 * behind what it overlaps; Close cuts covered parts out of the first batch and makes triangles;
 * Flush sends them. Shapes refer by index to corners in corners_, which grows until the next
 * Begin, so cutting adds new corners and leaves the old ones unused. Close must come after the
 * last Add or Hide and before Flush.
 */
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
    // Sorting puts areas with the same sides next to each other, so one pass joins them: x 0 to
    // 100 with y 0 to 20 and y 20 to 50 becomes y 0 to 50.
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

// The polygon must not point into corners_, since the insert may move that storage; the cuts below
// copy corners into a Polygon first.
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

    // The highest batch among the cells is the earliest that keeps the order. With texture A in
    // batch 0 and B in batch 1, another A joins batch 0 where it shares no cell with B, but opens
    // batch 2 on top of B.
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

// Close cuts batch 0 alone, so a cover in it would cut out itself. Nothing in batch 0 lies in
// front of a covering polygon: what is added over one later shares its cells and so gets at least
// its batch.
void Batcher::Cover(const Rect& area) {
    // Only areas of the same width are joined into taller ones.
    if (lastBatch_ > 0 && area.Size().x >= kLeastCoverSide && area.Size().y > 0) covered_.push_back(area);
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
    // For a shape from 0 to 100 both ways and an area of x 20 to 60, y 30 to 70, these keep y 0 to
    // 30 and y 70 to 100 at full width, then x 0 to 20 and x 60 to 100 between them. The middle is
    // split off and dropped.
    keep(rest.SplitOff(&Vertex::y, area.min.y));
    Polygon beside = rest.SplitOff(&Vertex::y, area.max.y);
    keep(rest);
    keep(beside.SplitOff(&Vertex::x, area.min.x));
    beside.SplitOff(&Vertex::x, area.max.x);
    keep(beside);
}

// Fills uncovered_ with rectangles that do not overlap and together make up the plane outside
// covered_, which must not be empty. One cover of x 20 to 60, y 30 to 70 gives four: below y 30,
// left of x 20, right of x 60 and above y 70.
void Batcher::FindUncovered() {
    uncovered_.clear();
    std::vector<float>& edges = edges_;
    edges.clear();
    for (const Rect& area : covered_) edges.insert(edges.end(), {area.min.y, area.max.y});
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::ranges::sort(covered_, {}, [](const Rect& area) { return area.min.y; });

    // Row by row between the edges, the runs of columns that no cover crosses. A run that goes on unchanged into
    // the next row grows downwards.
    constexpr float kFar = 1e9f;
    std::vector<Rect>& active = active_;
    active.clear();
    std::vector<Rect>& open = open_;
    open.clear();
    open.push_back({{-kFar, -kFar}, {kFar, edges.front()}});
    size_t next = 0;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const float top = edges[i], bottom = edges[i + 1];
        while (next < covered_.size() && covered_[next].min.y <= top) active.push_back(covered_[next++]);
        std::erase_if(active, [&](const Rect& area) { return area.max.y <= top; });
        std::ranges::sort(active, {}, [](const Rect& area) { return area.min.x; });
        runs_.clear();
        float left = -kFar;
        for (const Rect& area : active) {
            if (area.min.x > left) runs_.push_back({{left, top}, {area.min.x, bottom}});
            // Covers may overlap: after x 0 to 50, one of x 10 to 30 must not pull `left` back.
            left = std::max(left, area.max.x);
        }
        runs_.push_back({{left, top}, {kFar, bottom}});
        const bool same = std::ranges::equal(runs_, open, [](const Rect& run, const Rect& growing) {
            return run.min.x == growing.min.x && run.max.x == growing.max.x;
        });
        if (same) {
            for (Rect& growing : open) growing.max.y = bottom;
        } else {
            uncovered_.insert(uncovered_.end(), open.begin(), open.end());
            open.swap(runs_);
        }
    }
    uncovered_.insert(uncovered_.end(), open.begin(), open.end());
    uncovered_.push_back({{-kFar, edges.back()}, {kFar, kFar}});
}

void Batcher::Uncover(std::vector<Shape>& shapes) {
    // Stacks are joined first, then rows; thin areas are dropped after that, since low strips may
    // have joined into one that is tall enough.
    JoinAlong(covered_, &Vec2::y, &Vec2::x);
    JoinAlong(covered_, &Vec2::x, &Vec2::y);
    std::erase_if(covered_,
                  [](const Rect& area) { return area.Size().x < kLeastCoverSide || area.Size().y < kLeastCoverSide; });
    if (covered_.empty()) return;
    FindUncovered();
    around_.clear();
    for (const Shape& shape : shapes) {
        Polygon whole;
        for (const Vertex& corner : std::span(corners_).subspan(shape.first, shape.count)) whole.Add(corner);
        // A cut that ends on a slanting side could open pinholes between this shape and its neighbour.
        if (!whole.IsUpright()) {
            // Drawing it whole costs just pixels, as the cover comes in a later batch.
            around_.push_back(shape);
            continue;
        }
        for (const Rect& area : uncovered_) {
            if (!shape.bounds.Overlaps(area)) continue;
            Polygon part;
            for (const Vertex& corner : whole.Corners()) part.Add(corner);
            part.Clip(&Vertex::y, {area.min.y, area.max.y});
            part.Clip(&Vertex::x, {area.min.x, area.max.x});
            if (!part.Empty()) around_.push_back(Keep(part.Corners()));
        }
    }
    shapes.swap(around_);
}

void Batcher::Close() {
    if (used_ > 0) Uncover(batches_[0].shapes);
    triangles_.clear();
    for (Batch& batch : std::span(batches_).first(used_)) {
        batch.firstTriangle = triangles_.size();
        for (const Shape& shape : batch.shapes) {
            const auto polygon = std::span(corners_).subspan(shape.first, shape.count);
            // A fan from the first corner, which needs a convex polygon: corners 0 to 3 give the
            // triangles 0 1 2 and 0 2 3.
            for (size_t i = 2; i < polygon.size(); ++i) {
                triangles_.insert(triangles_.end(), {polygon[0], polygon[i - 1], polygon[i]});
            }
        }
    }
}

int Batcher::Flush(Graphics& graphics) const {
    for (size_t i = 0; i < used_; ++i) {
        const size_t end = i + 1 < used_ ? batches_[i + 1].firstTriangle : triangles_.size();
        graphics.DrawTriangles(
            batches_[i].texture,
            std::span(triangles_).subspan(batches_[i].firstTriangle, end - batches_[i].firstTriangle));
    }
    return used_;
}

}  // namespace Engine
