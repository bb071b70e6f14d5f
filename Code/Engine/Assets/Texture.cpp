#include "Engine/Assets/Texture.h"

#include <png.h>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

using Pixels = std::vector<std::uint8_t>;

Pixels Blank(int width, int height) { return Pixels(size_t(width) * height * PNG_IMAGE_PIXEL_SIZE(PNG_FORMAT_RGBA)); }

// Empty when the bytes are not a picture of that size.
Pixels DecodePng(const std::string& png, int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, png.data(), png.size()) && int(image.width) == width &&
        int(image.height) == height) {
        Pixels pixels = Blank(width, height);
        image.format = PNG_FORMAT_RGBA;
        if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return pixels;
    }
    png_image_free(&image);
    return {};
}

}  // namespace

Texture::Texture(int columns, int rows, std::function<std::string()> readPng)
    : width(columns), height(rows), readPng_(std::move(readPng)) {}

std::future<Pixels> Texture::StartDecoding() const {
    auto decoded = std::async(std::launch::async, DecodePng, readPng_(), width, height);
    // The log belongs to the main thread, so the verdict is given where the result is asked for.
    return std::async(std::launch::deferred, [decoded = std::move(decoded), width = width, height = height]() mutable {
        if (Pixels pixels = decoded.get(); !pixels.empty()) return pixels;
        LogError("a texture of {} x {} pixels is damaged", width, height);
        return Blank(width, height);
    });
}

}  // namespace Engine
