// The drawing device on OpenGL 2.1. It draws into the context that is current for all of its life.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Engine/Platform/Graphics.h"

namespace Host {

class GlGraphics : public Engine::Graphics {
public:
    // A second context that shares the first one's textures, in which textures grow on a thread of their own.
    struct Helper {
        std::function<bool()> enter;  // makes it current on the calling thread
        std::function<void()> leave;
    };

    // The first rows of a growing texture, which the helper makes while this context goes on with its own work, for
    // the first growing texture of that format, width and rows to take: the driver clears a new texture, which takes
    // a while for a large one.
    struct Ahead {
        Format format = Format::Picture;
        int width = 0, rows = 0;
        bool operator==(const Ahead&) const = default;
    };

    // Finds the driver's functions by name: SDL's, unless a test watches what they are asked.
    using Lookup = void* (*)(const char* name);

    // Throws std::runtime_error when the driver lacks something. Without a helper, textures grow at once, and none is
    // made ahead.
    explicit GlGraphics(Helper helper = {}, std::optional<Ahead> ahead = std::nullopt, Lookup lookup = nullptr);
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
    TextureId CreateGrowingTexture(Format format, int width, int height, int rows) override;
    void Grow(TextureId texture) override;
    Growth Grown(TextureId texture) override;
    void DestroyTexture(TextureId texture) override;
    std::size_t TextureBytes() const override;
    void BeginFrame(int width, int height) override;
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices) override;

private:
    struct Functions;
    struct Stored {
        Format format;
        int width, height;
        int rows;       // that it has so far
        unsigned name;  // in OpenGL, which changes as it grows
        std::size_t bytes;
        bool failed = false;  // to grow
    };
    struct Growing;
    struct MadeAhead;
    struct Program {
        unsigned id = 0;
        float stretch = 1;  // as last set
    };

    // `texturing` is the type that the fragment shader needs of the vertices' texturing.
    Program BuildProgram(const char* fragmentBody, const char* texturing);
    void Use(Program& program, float stretch);
    // Binds `name`, set to be sampled without repeats or smaller levels.
    void BindForFilling(unsigned name);
    // Gives the texture `name` room for so many pixels. False when the driver cannot.
    bool MakeRoom(unsigned name, Format format, int width, int height);
    // Into `name`, which has room for all of the rows of `stored`, the pixels of its rows so far. False when the
    // driver cannot.
    bool CopyRows(const Stored& stored, unsigned name);
    // The name of the texture made ahead, once it is made, if it is of that size and could be made.
    std::optional<unsigned> TakeMadeAhead(const Ahead& wanted);
    // The helper is current on one thread at a time.
    void AwaitMadeAhead();

    std::unique_ptr<Functions> gl_;
    Helper helper_;
    Program flatProgram_, pictureProgram_, plainPictureProgram_, distanceProgram_;
    std::unordered_map<TextureId, Stored> textures_;
    std::unique_ptr<Growing> growing_;  // one texture at a time
    int originX_ = 0, originY_ = 0, width_ = 0, height_ = 0;
    std::unique_ptr<MadeAhead> madeAhead_;  // until it is taken
};

}  // namespace Host
