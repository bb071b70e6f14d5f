/*
 * Turns sprites, plain rectangles and glyphs into clipped screen polygons and hands them to the
 * renderer's batcher. Each draw takes the same path: Style makes a vertex, Project carries the
 * corners through the node's projection, and Clip cuts the result to the node's clip rectangle.
 * Sprites are then cut again along the borders of their tiles, because each tile has its own
 * origin and scale in the shared texture. What is opaque is reported to the batcher along the way.
 */
#include "Engine/Render/Painter.h"

#include <algorithm>
#include <array>

#include "Engine/Assets/Sprite.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Glyphs.h"
#include "Engine/Render/Polygon.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/TileCache.h"

namespace Engine {
namespace {

using Vertex = Graphics::Vertex;

constexpr Rect kWhole{{0, 0}, {1, 1}};
// Looking for what a smaller area hides costs more than drawing it.
constexpr float kLeastCoveredPixels = 200 * 200;
// Trimming a sliver off a piece costs more in corners than it saves in pixels.
constexpr float kLeastTrimPixels = 8;
// These weigh u and v: u, v, u + v and u - v. Their order must match that of the ink's least and
// most, which DrawPolygon reads with the same index.
constexpr std::array<Vec2, 4> kInkDirections{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

std::array<Painter::Corner, 4> Quad(const Rect& area, const Rect& part) {
    return {{{area.min, part.min},
             {{area.max.x, area.min.y}, {part.max.x, part.min.y}},
             {area.max, part.max},
             {{area.min.x, area.max.y}, {part.min.x, part.max.y}}}};
}

// From the sprite's bottom left to its top right, in the pixels of its page.
Rect PageArea(const Sprite& sprite) {
    const auto at = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    const Sprite::Pixels& pixels = sprite.pixels;
    // Rows count downwards, so min.y is the larger one, and Size() of this would have a negative
    // height. A sprite of 30 by 40 at (10, 20) gives (10, 60) to (40, 20), and Project then takes
    // v from 60 at the bottom to 20 at the top.
    return {at(pixels.x, pixels.y + pixels.height), at(pixels.x + pixels.width, pixels.y)};
}

Rect Bounds(const Polygon& polygon, Polygon::Axis across, Polygon::Axis up) {
    const Polygon::Range x = polygon.Extent(across), y = polygon.Extent(up);
    return {{x.least, y.least}, {x.most, y.most}};
}

// Cuts the polygon where one row or column of `count` tiles meets the next, and hands over each piece with its number.
template <class Visit>
void ForEachBand(Polygon& polygon, Polygon::Axis axis, int span, int count, Visit visit) {
    // The clamp puts a pixel on the far border into the last tile. With a span of 100 and 3 tiles,
    // a polygon from 150 to 300 starts in band 1 and ends in band 2, so it is cut once, at 200.
    const auto bandOf = [&](float pixel) { return std::clamp(static_cast<int>(pixel) / span, 0, count - 1); };
    const Polygon::Range extent = polygon.Extent(axis);
    const int last = bandOf(extent.most);
    for (int band = bandOf(extent.least); band < last; ++band) {
        // The cut shrinks the caller's polygon, which is used up when the loop ends.
        Polygon piece = polygon.SplitOff(axis, static_cast<float>((band + 1) * span));
        if (!piece.Empty()) visit(piece, band);
    }
    // A polygon whose side lies exactly on a border leaves just the two corners of that side here,
    // which count as empty.
    if (!polygon.Empty()) visit(polygon, last);
}

// Where the opaque areas of a tile, in page pixels, lie on the screen within an upright piece that lies flat on it.
// None where the piece is seen in perspective, in which case they would not be rectangles.
void SolidOnScreen(const Polygon& piece, const TileCache::Solid& solid, std::vector<Rect>& found) {
    if (std::ranges::all_of(solid, [](const Rect& area) { return area.Size().x <= 0; })) return;
    const auto corners = piece.Corners();
    const Vertex& origin = corners[0];
    if (!std::ranges::all_of(corners, [&](const Vertex& corner) { return corner.depth == origin.depth; })) return;
    const Vertex* first = nullptr;
    const Vertex* second = nullptr;
    float determinant = 0;
    // The two corners that span the largest texture area with the origin make the division by the
    // determinant the most exact. If no pair spans any area, the texture has no inverse and
    // nothing is reported.
    for (const Vertex& a : corners) {
        for (const Vertex& b : corners) {
            const float d = (a.u - origin.u) * (b.v - origin.v) - (a.v - origin.v) * (b.u - origin.u);
            if (std::abs(d) > std::abs(determinant)) first = &a, second = &b, determinant = d;
        }
    }
    if (!first) return;
    const auto toScreen = [&](Vec2 at) {
        // This solves at = origin + s * (first - origin) + t * (second - origin) in the texture by
        // Cramer's rule. As the depth is constant, the same s and t hold on the screen.
        const float s =
            ((at.x - origin.u) * (second->v - origin.v) - (at.y - origin.v) * (second->u - origin.u)) / determinant;
        const float t =
            ((first->u - origin.u) * (at.y - origin.v) - (first->v - origin.v) * (at.x - origin.u)) / determinant;
        return Vec2{origin.x + s * (first->x - origin.x) + t * (second->x - origin.x),
                    origin.y + s * (first->y - origin.y) + t * (second->y - origin.y)};
    };
    const Rect bounds = Bounds(piece, &Vertex::x, &Vertex::y);
    for (const Rect& area : solid) {
        if (area.Size().x <= 0) continue;
        const Vec2 a = toScreen(area.min), b = toScreen(area.max);
        // A mirrored or turned sprite swaps the corners, so they are sorted anew. The bounds then
        // cut away what belongs to other pieces of the tile.
        const Rect placed{{std::max(std::min(a.x, b.x), bounds.min.x), std::max(std::min(a.y, b.y), bounds.min.y)},
                          {std::min(std::max(a.x, b.x), bounds.max.x), std::min(std::max(a.y, b.y), bounds.max.y)}};
        if (placed.Size().x > 0 && placed.Size().y > 0) found.push_back(placed);
    }
}

}  // namespace

float Painter::ArtScale() const { return item_.onCanvas ? 1 : kWorldArtScale; }

// An area with a corner nearer than the projection allows counts as unseen, in keeping with
// Project, which drops such a polygon whole.
bool Painter::Sees(const Rect& area) const {
    const auto bounds = item_.projection.Bounds(area);
    return bounds && bounds->Overlaps(item_.clip);
}

Vertex Painter::Style(const Paint& paint) const {
    Vertex style{.effect = paint.grey ? 1.0f : 0.0f};
    // Added light is its own: no tint falls on it.
    const Color color = paint.additive ? paint.color : paint.color * item_.tint;
    SetColor(style, color.WithAlpha(color.a * item_.opacity));
    // This must follow SetColor. The zero alpha also keeps added light from passing as opaque in
    // DrawPolygon, which asks for 255.
    if (paint.additive) style.color[3] = 0;
    return style;
}

Polygon Painter::Project(std::span<const Corner> corners, const Rect& uv, Vertex style) const {
    Polygon polygon;
    // All four channels are tested, since added light has no alpha and still shows.
    if (std::ranges::all_of(style.color, [](std::uint8_t channel) { return channel == 0; })) return polygon;
    for (const Corner& corner : corners) {
        const Vec3 point = item_.projection.map.Point(WithZ(corner.at, 0));
        // Written as a negation so that a NaN depth is refused too. The missing corner then makes
        // the count below fall short.
        if (!(point.z >= Projection::kNearestDepth)) break;
        style.x = point.x / point.z;
        style.y = point.y / point.z;
        style.depth = point.z;
        style.u = Lerp(uv.min.x, uv.max.x, corner.part.x);
        style.v = Lerp(uv.min.y, uv.max.y, corner.part.y);
        polygon.Add(style);
    }
    // This also empties a polygon with more corners than Polygon can hold, as Add ignores the
    // surplus.
    if (polygon.Corners().size() < corners.size()) polygon = {};
    return polygon;
}

bool Painter::Clip(Polygon& polygon) const {
    polygon.Clip(&Vertex::y, {item_.clip.min.y, item_.clip.max.y});
    polygon.Clip(&Vertex::x, {item_.clip.min.x, item_.clip.max.x});
    return !polygon.Empty();
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& place, const Paint& paint) {
    auto corners = Quad({-sprite.pivot, sprite.size - sprite.pivot}, kWhole);
    // The scale comes last because both the sprite's size and `place` are in art units.
    for (Corner& corner : corners) corner.at = place.Point(WithZ(corner.at, 0)).XY() * ArtScale();
    DrawPolygon(sprite, corners, paint);
}

void Painter::DrawPart(const Sprite& sprite, const Rect& area, const Rect& part, const Paint& paint) {
    DrawPolygon(sprite, Quad(area, part), paint);
}

void Painter::DrawPolygon(const Sprite& sprite, std::span<const Corner> corners, const Paint& paint) {
    Polygon polygon = Project(corners, PageArea(sprite), Style(paint));
    // Before the clipping, so that a sprite keeps its level as it leaves the screen.
    const float shrink = polygon.Shrink();
    if (!Clip(polygon)) return;

    TileCache& tiles = *renderer_.tiles_;
    const TileGrid grid = sprite.texture->Grid();
    const int level = tiles.LevelFor(shrink), span = Tile::Span(level);
    const bool refines = tiles.Refines(shrink);
    ForEachBand(polygon, &Vertex::v, span, grid.Rows(level), [&](Polygon& band, int row) {
        ForEachBand(band, &Vertex::u, span, grid.Columns(level), [&](Polygon& piece, int column) {
            const auto placed = tiles.Use(*sprite.texture, {level, column, row}, refines);
            if (!placed) return;
            // Where the tile is clear nothing would change, yet every pixel would cost its time. As in hiding, a cut
            // that ends on a slanting side could open pinholes.
            const bool upright = piece.IsUpright();
            // One corner speaks for all, since Style gave them the same colour.
            const bool hides = upright && piece.Corners()[0].color[3] == 255;
            std::vector<Rect>& solid = renderer_.solid_;
            solid.clear();
            // This has to come before the trimming, whose diagonal cuts can leave the piece no
            // longer upright, and before u and v stop being page pixels.
            if (hides && !placed->opaque) SolidOnScreen(piece, *placed->solid, solid);
            for (size_t i = 0; upright && i < kInkDirections.size() && !piece.Empty(); ++i) {
                // The slack is turned from tile pixels into page pixels: where a tile spans twice
                // kInside, 8 becomes 16.
                piece.ClipOnSurface(kInkDirections[i], {placed->ink->least[i], placed->ink->most[i]},
                                    kLeastTrimPixels * static_cast<float>(span) / Tile::kInside);
            }
            if (piece.Empty()) return;
            for (Vertex& corner : piece.Corners()) {
                corner.u = placed->origin.x + corner.u * placed->scale.x;
                corner.v = placed->origin.y + corner.v * placed->scale.y;
            }
            renderer_.batcher_.Add(tiles.Id(), piece.Corners(), hides && placed->opaque);
            for (const Rect& area : solid) renderer_.batcher_.Cover(area);
        });
    });
}

void Painter::WillCover(const Sprite& sprite, const Rect& area, const Rect& part, const Paint& paint) {
    if (!item_.onScreen || paint.additive || paint.color.a * item_.opacity < 1) return;
    Polygon polygon = Project(Quad(area, part), PageArea(sprite), Style(paint));
    // Taken before the clipping, so the whole part is tested for being opaque and not just what
    // shows. Bounds also puts the upside-down v of PageArea in order.
    const Rect source = Bounds(polygon, &Vertex::u, &Vertex::v);
    if (!Clip(polygon) || !polygon.IsUpright()) return;
    const Rect covered = Bounds(polygon, &Vertex::x, &Vertex::y);
    if (covered.Size().x * covered.Size().y < kLeastCoveredPixels) return;
    if (renderer_.tiles_->IsOpaque(*sprite.texture, source)) renderer_.batcher_.Hide(covered);
}

void Painter::Fill(const Rect& area, const Paint& paint) {
    Polygon polygon = Project(Quad(area, kWhole), kWhole, Style(paint));
    if (Clip(polygon)) renderer_.batcher_.Add(Graphics::kNoTexture, polygon.Corners());
}

void Painter::DrawGlyph(const Glyph& glyph, Vec2 pen, float size, float grow, Color color) {
    if (glyph.ink.Size().x <= 0) return;
    const float pixelsPerEm = size * item_.projection.PixelsPerUnit();
    // This guards the divisions below: a size of zero ends here, and so does NaN.
    if (!(pixelsPerEm > 0)) return;
    // The edge fades over one pixel, and must have faded where the distance field ends.
    const float margin = std::min(grow / size + 1 / pixelsPerEm, Glyphs::kSpread);
    // What is left of the margin after the one pixel of fading. At 40 units and 40 pixels to the
    // em, a grow of 2 gives a margin of 0.05 + 0.025 = 0.075, and 0.05 here.
    const float bolder = std::max(margin - 1 / pixelsPerEm, 0.0f);
    const Rect ems{glyph.ink.min - Vec2{margin, margin}, glyph.ink.max + Vec2{margin, margin}};
    const Rect area{pen + ems.min * size, pen + ems.max * size};
    // Asked before Place, so that a glyph off screen takes no room in the atlas.
    if (!Sees(area)) return;

    Vertex style = Style({color});
    // Replaces the grey flag that Style put here. Without growth the edge lies at 0.5, and it
    // nears 0 as the growth nears kSpread: the 0.05 above gives about 0.38.
    style.effect = 0.5f - bolder / (2 * Glyphs::kSpread);
    // The field runs through its full range over twice kSpread, which is about 17 pixels at 40
    // pixels to the em. That factor makes the edge one pixel wide.
    style.sharpness = std::max(2 * Glyphs::kSpread * pixelsPerEm, 1.0f);
    const Glyphs::Placed placed = renderer_.glyphs_.Place(glyph, ems);
    Polygon polygon = Project(Quad(area, kWhole), placed.area, style);
    if (Clip(polygon)) renderer_.batcher_.Add(placed.texture, polygon.Corners());
}

}  // namespace Engine
