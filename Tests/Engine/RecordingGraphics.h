// A drawing device that keeps what the last frame drew.
#pragma once

#include <vector>

#include "Engine/Platform/Graphics.h"

namespace Engine {

struct RecordingGraphics : Graphics {
    TextureId CreateTexture(Format, int, int, const std::uint8_t*) override { return kept.emplace_back(++created); }
    void UpdateRows(TextureId, int, int, const std::uint8_t*) override {}
    void DestroyTexture(TextureId texture) override { std::erase(kept, texture); }
    size_t TextureBytes() const override { return kept.size() * bytesEach; }
    void BeginFrame(int, int) override {
        textures.clear();
        vertices.clear();
    }
    void DrawTriangles(TextureId texture, std::span<const Vertex> triangles) override {
        textures.push_back(texture);
        vertices.insert(vertices.end(), triangles.begin(), triangles.end());
    }

    size_t bytesEach = 0;
    TextureId created = 0;
    std::vector<TextureId> kept;
    std::vector<TextureId> textures;  // of each draw call
    std::vector<Vertex> vertices;
};

}  // namespace Engine
