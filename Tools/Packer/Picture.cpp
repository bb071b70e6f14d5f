/*
 * Renders SVG markup into a raster with librsvg and cairo. Render chooses between fitting into a
 * frame, painting a given box, and trimming to what is painted; all three end in Paint, which maps
 * a view of the drawing onto pixels. Restyle then recolours the result. With a cache, the raster
 * is stored under Key, which covers the fields that shape the pixels. Colours are premultiplied by
 * alpha throughout.
 */
#include "Packer/Picture.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "Packer/Support.h"

namespace Packer {
namespace {

constexpr double kShadowColor[] = {0x5b, 0x40, 0x36};
// A grey picture is lifted towards white, so that it reads as faded rather than dirty.
constexpr double kGreyLift = 0.18;

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void Check(GError* error, const Location& where) {
    if (!error) return;
    // Copied first, because freeing the error frees its message as well.
    const std::string message = error->message;
    g_error_free(error);
    throw Error(where, message);
}

// Wraps the markup in an <svg> whose viewBox is the view. Without preserveAspectRatio="none", a
// size rounded to whole pixels would leave a gap or shift the drawing.
Document Open(const Picture& picture, const Box& view, int width, int height) {
    const std::string text =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
                    R"(preserveAspectRatio="none">{}</svg>)",
                    width, height, view.x, view.y, view.width, view.height, picture.markup);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    Check(error, picture.where);
    return {handle, g_object_unref};
}

// Renders `view` into as many pixels as `box` has at the picture's density.
Raster Paint(const Picture& picture, const Box& view, const Box& box) {
    // Ten units at density 1.6 make 16 pixels; a tiny box still gets one.
    const int width = std::max(1, int(std::lround(box.width * picture.density)));
    const int height = std::max(1, int(std::lround(box.height * picture.density)));
    // Twice the final limit, because PaintTrimmed paints with slack around the drawing that it
    // crops off later. Render checks the finished size.
    if (std::max(width, height) > 2 * Picture::kMaxPixels) {
        throw Error(picture.where, fmt::format("{} x {} pixels is too large: lower the density", width, height));
    }
    const Document document = Open(picture, view, width, height);
    Raster raster(width, height);
    raster.box = box;
    // Cairo draws straight into the raster's memory, so the surface must be gone before the pixels
    // are read.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(raster.pixels.data(), CAIRO_FORMAT_ARGB32, width,
                                                                   height, width * Raster::kChannels);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(document.get(), context, &viewport, &error);
    // Released before Check, which may throw.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    Check(error, picture.where);
    // Cairo keeps a pixel as one 32-bit number, which puts blue first in memory on little-endian
    // machines; from here on red comes first.
    raster.SwapRedAndBlue();
    return raster;
}

// From the geometry alone, so it also counts what is clipped away and may miss a little of a stroke.
Box EstimateInk(const Picture& picture) {
    constexpr double kReach = 4096;
    constexpr int kSide = 512;
    // 8192 units over 512 pixels, so 16 units per pixel.
    constexpr double kUnitsPerPixel = 2 * kReach / kSide;
    const Document document = Open(picture, {-kReach, -kReach, 2 * kReach, 2 * kReach}, kSide, kSide);
    const RsvgRectangle viewport{0, 0, kSide, kSide};
    RsvgRectangle ink{}, shapes{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(document.get(), nullptr, &viewport, &ink, &shapes, &error);
    Check(error, picture.where);
    // At this scale a thin line leaves no ink, so the bare shapes count as well.
    const auto isEmpty = [](const RsvgRectangle& area) { return area.width <= 0 && area.height <= 0; };
    if (isEmpty(ink)) ink = shapes;
    if (isEmpty(shapes)) shapes = ink;
    if (isEmpty(ink)) return {};
    const double left = std::min(ink.x, shapes.x), right = std::max(ink.x + ink.width, shapes.x + shapes.width);
    const double top = std::min(ink.y, shapes.y), bottom = std::max(ink.y + ink.height, shapes.y + shapes.height);
    // Back from pixels to units: pixel 256 is 256 * 16 - 4096 = 0, the origin.
    return {left * kUnitsPerPixel - kReach, top * kUnitsPerPixel - kReach, (right - left) * kUnitsPerPixel,
            (bottom - top) * kUnitsPerPixel};
}

struct Span {
    int left, top, right, bottom;  // right and bottom lie just outside
};

Span PaintedSpan(const Raster& raster) {
    // Starts inside out, so the first painted pixel sets all four sides. If nothing is painted,
    // right stays 0, which PaintTrimmed tests for.
    Span span{raster.width, raster.height, 0, 0};
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            if (raster.At(x, y)[Raster::kAlpha] == 0) continue;
            span = {std::min(span.left, x), std::min(span.top, y), std::max(span.right, x + 1), y + 1};
        }
    }
    return span;
}

// The box moves along with the cut, so the part keeps its place in the drawing: 16 pixels off the
// left at density 1.6 shift it by 10 units.
Raster Crop(const Raster& raster, const Span& span, double density) {
    Raster part(span.right - span.left, span.bottom - span.top);
    for (int y = 0; y < part.height; ++y) {
        std::memcpy(part.At(0, y), raster.At(span.left, span.top + y), size_t(part.width) * Raster::kChannels);
    }
    part.box = {raster.box.x + span.left / density, raster.box.y + span.top / density, part.width / density,
                part.height / density};
    return part;
}

Raster PaintTrimmed(const Picture& picture) {
    const Box ink = EstimateInk(picture);
    const double density = picture.density;
    // The estimate may fall short, so the slack grows from 8 to 32, 128 and so on until the paint
    // no longer touches an edge. Paint's size limit ends the loop if that does not happen.
    for (double slack = 8;; slack *= 4) {
        // On the pixel grid through the origin, so that a symmetric drawing gets a symmetric raster.
        const double left = std::floor((ink.x - slack) * density), top = std::floor((ink.y - slack) * density);
        // Both edges lie on whole pixels, so Paint's rounding does not change the density.
        const Box view{left / density, top / density,
                       (std::ceil((ink.x + ink.width + slack) * density) - left) / density,
                       (std::ceil((ink.y + ink.height + slack) * density) - top) / density};
        const Raster raster = Paint(picture, view, view);
        Span span = PaintedSpan(raster);
        // A picture that paints nothing becomes a single clear pixel rather than a raster without
        // size.
        if (span.right == 0) return Crop(raster, {0, 0, 1, 1}, density);
        if (span.left == 0 || span.top == 0 || span.right == raster.width || span.bottom == raster.height) continue;
        // There is room for the extra pixel, since the span touches no edge here.
        if (picture.margin) span = {span.left - 1, span.top - 1, span.right + 1, span.bottom + 1};
        return Crop(raster, span, density);
    }
}

Raster PaintFramed(const Picture& picture, const Box& frame) {
    const Box box = picture.box ? *picture.box : PaintTrimmed(picture).box;
    // The view takes the frame's shape, just large enough for the box, and shares its centre. A 20
    // x 10 box in a 10 x 10 frame gets scale 2 and a 20 x 20 view that starts 5 units above the
    // box.
    const double scale = std::max(box.width / frame.width, box.height / frame.height);
    const double width = frame.width * scale, height = frame.height * scale;
    return Paint(picture, {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height}, frame);
}

void Restyle(Raster& raster, Style style) {
    if (style == Style::Plain) return;
    for (size_t at = 0; at < raster.pixels.size(); at += Raster::kChannels) {
        std::uint8_t* pixel = &raster.pixels[at];
        const double alpha = pixel[Raster::kAlpha];
        // With premultiplied colours white equals alpha, so lifting towards alpha lifts towards
        // white and cannot exceed it. Opaque black becomes 45.
        const double grey = std::lerp(0.299 * pixel[0] + 0.587 * pixel[1] + 0.114 * pixel[2], alpha, kGreyLift);
        for (int channel = 0; channel < Raster::kAlpha; ++channel) {
            // The shadow keeps just the drawing's alpha: at alpha 128 the first channel is 91 *
            // 128 / 255, cut to 45.
            pixel[channel] = std::uint8_t(style == Style::Grey ? grey : kShadowColor[channel] * alpha / 255);
        }
    }
}

std::string Describe(const std::optional<Box>& box) {
    return box ? fmt::format("{} {} {} {}", box->x, box->y, box->width, box->height) : "";
}

}  // namespace

Style ParseStyle(const std::string& name, const Location& where) {
    if (name.empty()) return Style::Plain;
    if (name == "grey") return Style::Grey;
    if (name == "shadow") return Style::Shadow;
    throw Error(where, "unknown style '" + name + "': it is grey or shadow");
}

std::string Picture::Key() const {
    // A new field that affects the pixels must be added here, or the cache returns rasters made
    // without it. `where` is left out because it serves messages alone.
    return Hash(fmt::format("{}|{}|{}|{}|{}|{}", Describe(box), Describe(frame), margin, density, int(style), markup));
}

Raster Picture::Render() const {
    // A frame comes first and uses the box, if any, as what to fit; a box alone is painted as
    // given, without trimming.
    Raster raster = frame ? PaintFramed(*this, *frame) : box ? Paint(*this, *box, *box) : PaintTrimmed(*this);
    if (std::max(raster.width, raster.height) > kMaxPixels) {
        throw Error(where, fmt::format("{} x {} pixels is too large: lower the density", raster.width, raster.height));
    }
    Restyle(raster, style);
    return raster;
}

Raster Picture::Render(const Cache& cache) const {
    return Raster::Deserialize(cache.Get("picture " + Key(), [this] { return Render().Serialize(); }));
}

}  // namespace Packer
