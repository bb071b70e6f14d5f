// A texture on the graphics device, which it leaves when this is destroyed.
#pragma once

#include "Engine/Platform/Graphics.h"

namespace Engine {

class DeviceTexture {
public:
    DeviceTexture(Graphics& graphics, Graphics::Format format, int width, int height, const std::uint8_t* pixels)
        : graphics_(graphics), id_(graphics.CreateTexture(format, width, height, pixels)) {}
    // One that has only its first rows until it grows.
    DeviceTexture(Graphics& graphics, Graphics::Format format, int width, int height, int rows)
        : graphics_(graphics), id_(graphics.CreateGrowingTexture(format, width, height, rows)) {}
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;
    ~DeviceTexture() { graphics_.DestroyTexture(id_); }

    Graphics::TextureId Id() const { return id_; }

private:
    Graphics& graphics_;
    Graphics::TextureId id_;
};

}  // namespace Engine
