// A drawing device that keeps what the last frame drew.
#pragma once

#include <vector>

#include "Engine/Platform/Graphics.h"

namespace Engine {

struct RecordingGraphics : Graphics {
    TextureId CreateTexture(Format, int, int, const std::uint8_t*) override { return ++created; }
    void UpdateTexture(TextureId, Area, const std::uint8_t*) override { ++updates; }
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
    std::vector<TextureId> textures;  // of each draw call
    std::vector<size_t> firsts;       // of each draw call, in `vertices`
    std::vector<Vertex> vertices;
};

}  // namespace Engine
