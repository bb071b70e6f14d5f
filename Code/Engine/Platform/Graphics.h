// The drawing device. The engine projects, clips and batches; the device only keeps textures and fills triangles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Engine {

class Graphics {
public:
    using TextureId = unsigned;
    // Triangles drawn with this show their vertex colours alone.
    static constexpr TextureId kNoTexture = 0;

    enum class Format {
        Picture,   // four bytes a pixel, red first, alpha premultiplied
        Distance,  // one byte a pixel: how far inside a shape the pixel lies
    };

    struct Vertex {
        float x = 0, y = 0;       // pixels from the bottom left
        float depth = 1;          // distance from the eye, for perspective-correct texturing
        float u = 0, v = 0;       // from the texture's top left
        float effect = 0;         // Picture: 1 is grey. Distance: the value at the shape's edge
        float sharpness = 0;      // Distance: screen pixels per unit of value
        std::uint8_t color[4]{};  // premultiplied, so that an alpha of 0 adds light
    };

    // Pixels of a texture, counted from its top left.
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };

    virtual ~Graphics() = default;

    // Without pixels, it is to be filled by updates.
    virtual TextureId CreateTexture(Format format, int width, int height, const std::uint8_t* pixels) = 0;
    virtual void UpdateTexture(TextureId texture, Area area, const std::uint8_t* pixels) = 0;
    // Without pixels, and at first with only its top `rows` rows, though its coordinates span its whole height. Grow
    // adds the others.
    virtual TextureId CreateGrowingTexture(Format format, int width, int height, int rows) = 0;
    enum class Growth { Growing, Grown, Failed };
    // Starts giving a growing texture the rows that it lacks, which may take a while. It keeps its pixels and its
    // updates, and is drawn from as it is meanwhile.
    virtual void Grow(TextureId texture) = 0;
    // Whether it has all of its rows yet: they can be filled and drawn from once this says so. A texture that failed
    // to grow stays as it was.
    virtual Growth Grown(TextureId texture) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual std::size_t TextureBytes() const = 0;

    virtual void BeginFrame(int width, int height) = 0;
    // One draw call: every three vertices are a triangle.
    virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices) = 0;
};

}  // namespace Engine
