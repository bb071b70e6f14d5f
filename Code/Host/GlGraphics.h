// The drawing device on OpenGL 2.1. It draws into the context that is current for all of its life.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Platform/Graphics.h"

namespace Host {

class GlGraphics : public Engine::Graphics {
public:
    // Throws std::runtime_error when the driver lacks something.
    GlGraphics();
    ~GlGraphics() override;

    // Where the next frames' bottom left corner lies in the window.
    void SetOrigin(int x, int y);
    // Starts drawing all that was asked for, and returns at once.
    void Flush();
    // Waits until all that was asked for is drawn.
    void Finish();
    // The frame just drawn: three bytes a pixel, the top row first.
    std::vector<std::uint8_t> ReadFrame();

    TextureId CreateTexture(Format format, int width, int height, const std::uint8_t* pixels) override;
    void UpdateTexture(TextureId texture, Area area, const std::uint8_t* pixels) override;
    void DestroyTexture(TextureId texture) override;
    std::size_t TextureBytes() const override;
    void BeginFrame(int width, int height) override;
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices) override;

private:
    struct Functions;
    struct Stored {
        Format format;
        int width, height;
        std::size_t bytes;
    };

    // `texturing` is the type that the fragment shader needs of the vertices' texturing.
    unsigned BuildProgram(const char* fragmentBody, const char* texturing);

    std::unique_ptr<Functions> gl_;
    unsigned flatProgram_ = 0, pictureProgram_ = 0, plainPictureProgram_ = 0, distanceProgram_ = 0;
    std::unordered_map<TextureId, Stored> textures_;
    int originX_ = 0, originY_ = 0, width_ = 0, height_ = 0;
};

}  // namespace Host
