// A drawing device that keeps what the last frame drew.
#pragma once

#include <vector>

#include "Engine/Platform/Graphics.h"

namespace Engine {

struct RecordingGraphics : Graphics {
    TextureId CreateTexture(Format, int, int, const std::uint8_t*) override { return ++created; }
    void UpdateTexture(TextureId, Area area, const std::uint8_t*) override {
        ++updates;
        if (area.y + area.height > rows) ++updatesBeyondRows;
    }
    // Grows at once unless told otherwise.
    TextureId CreateGrowingTexture(Format, int, int height, int first) override {
        wholeRows = height;
        rows = first;
        return ++created;
    }
    void Grow(TextureId) override { ++growths; }
    Growth Grown(TextureId) override {
        if (growths > 0 && growth == Growth::Grown) rows = wholeRows;
        return growths > 0 ? growth : Growth::Failed;
    }
    void DestroyTexture(TextureId) override {}
    size_t TextureBytes() const override { return 0; }
    void BeginFrame(int, int) override {
        textures.clear();
        firsts.clear();
        vertices.clear();
    }
    void DrawTriangles(TextureId texture, std::span<const Vertex> triangles) override {
        textures.push_back(texture);
        firsts.push_back(vertices.size());
        vertices.insert(vertices.end(), triangles.begin(), triangles.end());
    }

    TextureId created = 0;
    int updates = 0;
    int rows = 0, wholeRows = 0, updatesBeyondRows = 0;  // of the growing texture
    int growths = 0;                                     // asked for
    Growth growth = Growth::Grown;                       // what Grown says once asked
    std::vector<TextureId> textures;                     // of each draw call
    std::vector<size_t> firsts;                          // of each draw call, in `vertices`
    std::vector<Vertex> vertices;
};

}  // namespace Engine
