// One page of an atlas. It stays compressed until something draws it, so a game that draws nothing decodes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Texture {
public:
    Texture(int width, int height, std::function<std::string()> readPng);

    // Premultiplied RGBA, rows from the top. A damaged page is logged and comes out transparent.
    std::vector<std::uint8_t> Decode() const { return StartDecoding().get(); }
    // The same, worked out on a thread of its own.
    std::future<std::vector<std::uint8_t>> StartDecoding() const;

    const int width;
    const int height;
    // The renderer's own copy of the pixels, released with the texture.
    mutable std::shared_ptr<void> handle;

private:
    std::function<std::string()> readPng_;
};

}  // namespace Engine
