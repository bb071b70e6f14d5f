// What a Drawable paints with. Coordinates are its node's local ones; the painter projects them, applies the opacity
// and the clipping of the nodes above, and drops what is off screen.
#pragma once

#include <span>

#include "Engine/Core/Math.h"
#include "Engine/Platform/Graphics.h"

namespace Engine {

class Polygon;
class Renderer;
struct DrawItem;
struct Glyph;
struct Sprite;

struct Paint {
    Color color;
    bool grey = false;      // the picture loses its colours, then takes `color`
    bool additive = false;  // adds light instead of covering
};

class Painter {
public:
    static constexpr float kWorldArtScale = 0.01f;

    struct Corner {
        Vec2 at;
        Vec2 part;  // the point of the sprite: (0, 0) is its bottom left, (1, 1) its top right
    };

    Painter(Renderer& renderer, const DrawItem& item) : renderer_(renderer), item_(item) {}

    // Local units to an art unit: 1 under a canvas, a hundredth in the world.
    float ArtScale() const;
    // Whether any of a local rectangle would show. Ask before costly work such as posing.
    bool Sees(const Rect& area) const;

    // At its own size around its pivot, moved by `place`, which is in art units.
    void DrawSprite(const Sprite& sprite, const Affine& place = {}, const Paint& paint = {});
    // A part of a sprite, stretched over a local rectangle.
    void DrawPart(const Sprite& sprite, const Rect& area, const Rect& part, const Paint& paint);
    // A convex polygon cut from a sprite.
    void DrawPolygon(const Sprite& sprite, std::span<const Corner> corners, const Paint& paint);
    // Says that a part of a sprite is about to be stretched or repeated over a rectangle. If it is opaque, as a
    // window's panel is, what lies behind is left out: without a graphics card that is much of the frame's time.
    void WillCover(const Sprite& sprite, const Rect& area, const Rect& part, const Paint& paint);
    void Fill(const Rect& area, const Paint& paint);
    // A glyph of `size` units to the em with its origin at `pen`, made bolder by `grow` units all round.
    void DrawGlyph(const Glyph& glyph, Vec2 pen, float size, float grow, Color color);

private:
    Polygon Project(std::span<const Corner> corners, const Rect& uv, Graphics::Vertex style) const;
    // False when nothing is left.
    bool Clip(Polygon& polygon) const;
    Graphics::Vertex Style(const Paint& paint) const;

    Renderer& renderer_;
    const DrawItem& item_;
};

}  // namespace Engine
