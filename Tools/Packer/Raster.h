// A rendered drawing: its pixels, and the rectangle of the drawing that they show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Packer {

// In a drawing's coordinates: y grows downwards and the origin is the pivot.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

struct Raster {
    static constexpr int kChannels = 4;
    static constexpr int kAlpha = 3;

    Raster() = default;
    Raster(int width, int height);

    std::uint8_t* At(int x, int y) { return &pixels[(size_t(y) * width + x) * kChannels]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(size_t(y) * width + x) * kChannels]; }

    // Converts between RGBA and the byte order that cairo paints in.
    void SwapRedAndBlue();

    std::string ToPng() const;
    // The pixels and the box, for the cache.
    std::string Serialize() const;
    static Raster Deserialize(const std::string& bytes);

    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // premultiplied RGBA, rows from the top
    Box box;
};

}  // namespace Packer
