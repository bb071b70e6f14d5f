#include "Engine/Assets/Texture.h"

#include <png.h>

#include "Engine/Core/Log.h"

namespace Engine {

Texture::Texture(int columns, int rows, std::function<std::string()> readPng)
    : width(columns), height(rows), readPng_(std::move(readPng)) {}

std::vector<std::uint8_t> Texture::Decode() const {
    std::vector<std::uint8_t> pixels(size_t(width) * height * PNG_IMAGE_PIXEL_SIZE(PNG_FORMAT_RGBA));
    const std::string png = readPng_();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, png.data(), png.size()) && int(image.width) == width &&
        int(image.height) == height) {
        image.format = PNG_FORMAT_RGBA;
        if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return pixels;
    }
    png_image_free(&image);
    LogError("a texture of {} x {} pixels is damaged", width, height);
    return std::vector<std::uint8_t>(pixels.size());
}

}  // namespace Engine
