/*
 * Renders a list of pictures and draws them, each under its label, onto one PNG. The pictures are
 * rendered in parallel first, because their sizes decide the layout. A sequential pass then gives
 * each one its place and scale and grows the extent of the sheet, which is allocated and painted
 * last. The places carry rasters and positions between these passes, at the same index as their
 * cells.
 */
#include "Packer/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "Packer/Support.h"

namespace Packer {
namespace {

constexpr double kSheetWidth = 1800;
constexpr double kLargestCell = 880;
constexpr double kGap = 10;
constexpr double kFontSize = 13;
constexpr double kLabelHeight = 18;
constexpr double kLetterWidth = 7.4;

struct Place {
    Raster raster;
    double x = 0, y = 0, scale = 1;
};

void Draw(cairo_t* context, Place& place, const std::string& label) {
    Raster& raster = place.raster;
    cairo_save(context);
    cairo_translate(context, place.x, place.y);
    cairo_set_source_rgb(context, 0.15, 0.15, 0.2);
    cairo_move_to(context, 0, kFontSize);
    cairo_show_text(context, label.c_str());
    cairo_translate(context, 0, kLabelHeight);
    cairo_scale(context, place.scale, place.scale);
    cairo_rectangle(context, 0, 0, raster.width, raster.height);
    cairo_set_source_rgb(context, 0.74, 0.86, 0.9);
    // Keeping the path lets the second fill paint the picture into the same rectangle, over this
    // backdrop.
    cairo_fill_preserve(context);
    // Cairo's ARGB32 is defined by machine word, so on a little-endian machine blue comes first in
    // memory. The swap changes the raster in place, so each place can be drawn only once.
    raster.SwapRedAndBlue();
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        raster.pixels.data(), CAIRO_FORMAT_ARGB32, raster.width, raster.height, raster.width * Raster::kChannels);
    cairo_set_source_surface(context, surface, 0, 0);
    cairo_fill(context);
    cairo_restore(context);
    cairo_surface_destroy(surface);
}

}  // namespace

void WriteContactSheet(const std::vector<SheetCell>& cells, const std::filesystem::path& png, const Cache& cache) {
    if (cells.empty()) throw std::runtime_error("error: there is nothing to draw");
    std::vector<Place> places(cells.size());
    InParallel(cells.size(), [&](size_t index) { places[index].raster = cells[index].picture.Render(cache); });

    double x = kGap, y = kGap, right = 0, bottom = 0;
    for (size_t index = 0; index < cells.size(); ++index) {
        Place& place = places[index];
        const double largest = cells.size() == 1 ? kSheetWidth : kLargestCell;
        // Pictures are never enlarged: among several cells, one of 1760 by 400 gets 880 / 1760 =
        // 0.5, and one of 300 by 200 stays at 1.
        place.scale = std::min(1.0, largest / std::max(place.raster.width, place.raster.height));
        const double width =
            std::max(place.raster.width * place.scale, kLetterWidth * double(cells[index].label.size()));
        // The first cell never wraps: bottom is still 0 there, and the gap at the top would be
        // lost.
        if (index > 0 && (cells[index].startsRow || x + width > kSheetWidth)) {
            x = kGap;
            y = bottom;
        }
        place.x = x;
        place.y = y;
        x = std::ceil(x + width + kGap);
        right = std::max(right, x);
        bottom = std::max(bottom, std::ceil(y + kLabelHeight + place.raster.height * place.scale + kGap));
    }

    Raster sheet{int(right), int(bottom)};
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        sheet.pixels.data(), CAIRO_FORMAT_ARGB32, sheet.width, sheet.height, sheet.width * Raster::kChannels);
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgb(context, 0.82, 0.91, 0.94);
    cairo_paint(context);
    cairo_set_font_size(context, kFontSize);
    for (size_t index = 0; index < cells.size(); ++index) Draw(context, places[index], cells[index].label);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    sheet.SwapRedAndBlue();
    WriteFile(png, sheet.ToPng());
}

}  // namespace Packer
