#include "Engine/Render/Painter.h"

#include <algorithm>
#include <array>

#include "Engine/Assets/Sprite.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Glyphs.h"
#include "Engine/Render/Renderer.h"

namespace Engine {
namespace {

using Vertex = Graphics::Vertex;

constexpr Rect kWhole{{0, 0}, {1, 1}};

// Each side of the clip rectangle can add one corner to a convex polygon.
struct Polygon {
    std::array<Vertex, Painter::kMostCorners + 4> corners;
    size_t count = 0;

    void Add(const Vertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
};

std::array<Painter::Corner, 4> Quad(const Rect& area, const Rect& part) {
    return {{{area.min, part.min},
             {{area.max.x, area.min.y}, {part.max.x, part.min.y}},
             {area.max, part.max},
             {{area.min.x, area.max.y}, {part.min.x, part.max.y}}}};
}

// The point a share `t` of the way from a to b on the screen.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
    Vertex result = a;
    result.x = Lerp(a.x, b.x, t);
    result.y = Lerp(a.y, b.y, t);
    result.depth = 1 / Lerp(1 / a.depth, 1 / b.depth, t);
    const float onSurface = t * result.depth / b.depth;
    result.u = Lerp(a.u, b.u, onSurface);
    result.v = Lerp(a.v, b.v, onSurface);
    return result;
}

// Keeps the part whose `axis` lies on the given side (+1 or -1) of `edge`.
void Cut(Polygon& polygon, float Vertex::*axis, float edge, float side) {
    const auto inside = [&](const Vertex& corner) { return (corner.*axis - edge) * side >= 0; };
    if (std::ranges::all_of(std::span(polygon.corners).first(polygon.count), inside)) return;
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Vertex &a = polygon.corners[i], &b = polygon.corners[(i + 1) % polygon.count];
        if (inside(a)) kept.Add(a);
        if (inside(a) != inside(b)) kept.Add(Between(a, b, (edge - a.*axis) / (b.*axis - a.*axis)));
    }
    polygon = kept;
}

// From the sprite's bottom left to its top right, in its texture.
Rect TextureArea(const Sprite& sprite) {
    const auto width = static_cast<float>(sprite.texture->width), height = static_cast<float>(sprite.texture->height);
    const auto at = [&](int x, int y) { return Vec2{static_cast<float>(x) / width, static_cast<float>(y) / height}; };
    const Sprite::Pixels& pixels = sprite.pixels;
    return {at(pixels.x, pixels.y + pixels.height), at(pixels.x + pixels.width, pixels.y)};
}

}  // namespace

float Painter::ArtScale() const { return item_.onCanvas ? 1 : kWorldArtScale; }

bool Painter::Sees(const Rect& area) const {
    const auto bounds = item_.projection.Bounds(area);
    return bounds && bounds->Overlaps(item_.clip);
}

Vertex Painter::Style(const Paint& paint) const {
    Vertex style{.effect = paint.grey ? 1.0f : 0.0f};
    SetColor(style, paint.color.WithAlpha(paint.color.a * item_.opacity));
    if (paint.additive) style.color[3] = 0;
    return style;
}

// The texture is asked for last, so that art which is never seen is never loaded.
template <class TextureSource>
void Painter::Emit(std::span<const Corner> corners, const Rect& uv, Vertex style, TextureSource texture) {
    if (std::ranges::all_of(style.color, [](std::uint8_t channel) { return channel == 0; })) return;
    Polygon polygon;
    for (const Corner& corner : corners) {
        const Vec3 point = item_.projection.map.Point(WithZ(corner.at, 0));
        if (!(point.z >= Projection::kNearestDepth)) return;
        style.x = point.x / point.z;
        style.y = point.y / point.z;
        style.depth = point.z;
        style.u = Lerp(uv.min.x, uv.max.x, corner.part.x);
        style.v = Lerp(uv.min.y, uv.max.y, corner.part.y);
        polygon.Add(style);
    }
    Cut(polygon, &Vertex::y, item_.clip.min.y, 1);
    Cut(polygon, &Vertex::y, item_.clip.max.y, -1);
    Cut(polygon, &Vertex::x, item_.clip.min.x, 1);
    Cut(polygon, &Vertex::x, item_.clip.max.x, -1);
    if (polygon.count >= 3) renderer_.batcher_.Add(texture(), std::span(polygon.corners).first(polygon.count));
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& place, const Paint& paint) {
    auto corners = Quad({-sprite.pivot, sprite.size - sprite.pivot}, kWhole);
    for (Corner& corner : corners) corner.at = place.Point(WithZ(corner.at, 0)).XY() * ArtScale();
    DrawPolygon(sprite, corners, paint);
}

void Painter::DrawPart(const Sprite& sprite, const Rect& area, const Rect& part, const Paint& paint) {
    DrawPolygon(sprite, Quad(area, part), paint);
}

void Painter::DrawPolygon(const Sprite& sprite, std::span<const Corner> corners, const Paint& paint) {
    Emit(corners, TextureArea(sprite), Style(paint), [&] { return renderer_.Use(*sprite.texture); });
}

void Painter::Fill(const Rect& area, const Paint& paint) {
    Emit(Quad(area, kWhole), kWhole, Style(paint), [] { return Graphics::kNoTexture; });
}

void Painter::DrawGlyph(const Glyph& glyph, Vec2 pen, float size, float grow, Color color) {
    if (glyph.ink.Size().x <= 0) return;
    const float pixelsPerEm = size * item_.projection.PixelsPerUnit();
    if (!(pixelsPerEm > 0)) return;
    // The edge fades over one pixel, and must have faded where the distance field ends.
    const float margin = std::min(grow / size + 1 / pixelsPerEm, Glyphs::kSpread);
    const float bolder = std::max(margin - 1 / pixelsPerEm, 0.0f);
    const Rect ems{glyph.ink.min - Vec2{margin, margin}, glyph.ink.max + Vec2{margin, margin}};
    const Rect area{pen + ems.min * size, pen + ems.max * size};
    if (!Sees(area)) return;

    Vertex style = Style({color});
    style.effect = 0.5f - bolder / (2 * Glyphs::kSpread);
    style.sharpness = std::max(2 * Glyphs::kSpread * pixelsPerEm, 1.0f);
    const Glyphs::Placed placed = renderer_.glyphs_.Place(glyph, ems);
    Emit(Quad(area, kWhole), placed.area, style, [&] { return placed.texture; });
}

}  // namespace Engine
