/*
 * Turns pixels into a PNG and back with libpng's simplified interface. Serialize puts the raw
 * bytes of the Box before the PNG, and Deserialize skips exactly that many, so the two must change
 * together, and bytes stored under another layout of Box no longer fit.
 */
#include "Packer/Raster.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

namespace Packer {

Raster::Raster(int columns, int rows) : width(columns), height(rows), pixels(size_t(columns) * rows * kChannels) {}

void Raster::SwapRedAndBlue() {
    // Green and alpha stay in place, so a second call undoes the first.
    for (size_t at = 0; at < pixels.size(); at += kChannels) std::swap(pixels[at], pixels[at + 2]);
}

std::string Raster::ToPng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    // Flat colours gain little from row filters, and pages without them also decode faster.
    image.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound for the buffer; the write puts the true length into size, and the
    // rest is cut off below.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("error: cannot encode a picture: ") + image.message);
    }
    return png.substr(0, size);
}

std::string Raster::Serialize() const { return std::string(reinterpret_cast<const char*>(&box), sizeof box) + ToPng(); }

Raster Raster::Deserialize(const std::string& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data() + sizeof(Box), bytes.size() - sizeof(Box))) {
        Raster raster(int(image.width), int(image.height));
        std::memcpy(&raster.box, bytes.data(), sizeof(Box));
        image.format = PNG_FORMAT_RGBA;
        if (png_image_finish_read(&image, nullptr, raster.pixels.data(), 0, nullptr)) return raster;
    }
    throw std::runtime_error(std::string("error: cannot decode a cached picture: ") + image.message);
}

}  // namespace Packer
