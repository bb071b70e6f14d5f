// Gathers a frame's polygons into few draw calls. A polygon joins an earlier batch of its texture when nothing that
// is drawn in between comes near it, so the picture is the same as if every polygon were drawn in its turn.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Platform/Graphics.h"

namespace Engine {

class Batcher {
public:
    void Begin(int width, int height);
    // A convex polygon in screen pixels. One that `covers` is an upright rectangle that hides what lies behind it all
    // over; what the first batch holds there is then left out, as the sky is under the islands.
    void Add(Graphics::TextureId texture, std::span<const Graphics::Vertex> polygon, bool covers = false);
    // Says that the polygon added last hides what lies behind it within an upright rectangle, as `covers` does.
    void Cover(const Rect& area);
    // Says that an area is about to be painted over, so that most of what lies there so far need not be drawn.
    void Hide(const Rect& area);
    // Ends the frame: leaves out what lies under the covers, and lays out the triangles of each batch.
    void Close();
    // Draws the closed frame, and returns the number of draw calls.
    int Flush(Graphics& graphics) const;

private:
    struct Shape {
        Rect bounds;
        size_t first = 0, count = 0;  // in `corners_`
    };
    struct Batch {
        Graphics::TextureId texture = Graphics::kNoTexture;
        std::vector<Shape> shapes;
        size_t firstTriangle = 0;  // its first vertex in `triangles_`, once closed
    };

    Shape Keep(std::span<const Graphics::Vertex> polygon);
    // Adds the parts of the shape that lie around the area, or else all of it, to `around_`.
    void KeepAround(const Shape& shape, const Rect& area);
    // Leaves out what lies under the covers.
    void Uncover(std::vector<Shape>& shapes);
    // Parts `uncovered_` into upright rectangles that no cover overlaps.
    void FindUncovered();

    std::vector<Batch> batches_;  // kept from frame to frame for their memory; the first `used_` count
    std::uint16_t used_ = 0;
    std::vector<std::uint16_t> topBatch_;  // for each cell of the screen, the last batch that paints in it
    std::vector<Graphics::Vertex> corners_;
    std::vector<Shape> around_;
    std::vector<Rect> covered_;  // by shapes after the first batch
    std::vector<Rect> uncovered_, active_, open_, runs_;
    std::vector<float> edges_;
    std::uint16_t lastBatch_ = 0;
    std::vector<Graphics::Vertex> triangles_;
    int columns_ = 0, rows_ = 0;
};

}  // namespace Engine
