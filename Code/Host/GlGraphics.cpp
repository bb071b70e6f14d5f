#include "Host/GlGraphics.h"

#define GL_GLEXT_PROTOTYPES
#include <SDL_opengl.h>
#include <SDL_video.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace Host {
namespace {

enum Attribute : GLuint { kPosition, kTexture, kColor };

// Both shaders begin with the version and with AT, the type of what is interpolated for texturing: a program that
// needs less of it leaves the rest out, and the rasterizer sets up less for each triangle.
// Texture coordinates span a texture's whole height, and `stretch` takes them to the rows that it has so far.
constexpr const char* kVertexShader = R"(
uniform vec2 screen;
uniform float stretch;
attribute vec3 position;
attribute vec4 texturing;
attribute vec4 color;
varying AT at;
varying vec4 tint;
void main() {
    at = AT(vec4(texturing.x, texturing.y * stretch, texturing.zw));
    tint = color;
    gl_Position = vec4((position.xy / screen * 2.0 - 1.0) * position.z, 0.0, position.z);
})";

constexpr const char* kFragmentStart = R"(
uniform sampler2D image;
varying AT at;
varying vec4 tint;
void main() {)";

constexpr const char* kFlatBody = "gl_FragColor = tint; }";

// For a picture that has no grey, as most have: the rasterizer does less for each pixel.
constexpr const char* kPlainPictureBody = "gl_FragColor = texture2D(image, at.xy) * tint; }";

constexpr const char* kPictureBody = R"(
    vec4 texel = texture2D(image, at.xy);
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(mix(texel.rgb, vec3(grey), at.z), texel.a) * tint;
})";

constexpr const char* kDistanceBody = R"(
    gl_FragColor = tint * clamp((texture2D(image, at.xy).r - at.z) * at.w + 0.5, 0.0, 1.0);
})";

void* FindFunction(GlGraphics::Lookup lookup, const char* name) {
    void* function = lookup(name);
    if (!function) throw std::runtime_error(std::string("the graphics driver lacks ") + name);
    return function;
}

GLenum ChannelsOf(GlGraphics::Format format) { return format == GlGraphics::Format::Picture ? GL_RGBA : GL_LUMINANCE; }
GLint StoredAs(GlGraphics::Format format) { return format == GlGraphics::Format::Picture ? GL_RGBA8 : GL_LUMINANCE8; }
std::size_t BytesOf(GlGraphics::Format format, int width, int height) {
    return static_cast<std::size_t>(width) * height * (format == GlGraphics::Format::Picture ? 4 : 1);
}

}  // namespace

// Looked up at run time, so that the game starts, and can say what is wrong, on a machine without OpenGL.
struct GlGraphics::Functions {
    explicit Functions(Lookup lookup) : lookup(lookup ? lookup : SDL_GL_GetProcAddress) {}

    Lookup lookup;
#define GL_FUNCTION(name) \
    decltype(&gl##name) name = reinterpret_cast<decltype(&gl##name)>(FindFunction(lookup, "gl" #name))
    GL_FUNCTION(AttachShader);
    GL_FUNCTION(BindAttribLocation);
    GL_FUNCTION(BindTexture);
    GL_FUNCTION(BlendFunc);
    GL_FUNCTION(Clear);
    GL_FUNCTION(ClearColor);
    GL_FUNCTION(CompileShader);
    GL_FUNCTION(CreateProgram);
    GL_FUNCTION(CreateShader);
    GL_FUNCTION(DeleteShader);
    GL_FUNCTION(DeleteTextures);
    GL_FUNCTION(DrawArrays);
    GL_FUNCTION(Enable);
    GL_FUNCTION(EnableVertexAttribArray);
    GL_FUNCTION(Finish);
    GL_FUNCTION(Flush);
    GL_FUNCTION(GenTextures);
    GL_FUNCTION(GetError);
    GL_FUNCTION(GetTexImage);
    GL_FUNCTION(GetProgramiv);
    GL_FUNCTION(GetUniformLocation);
    GL_FUNCTION(LinkProgram);
    GL_FUNCTION(PixelStorei);
    GL_FUNCTION(ReadPixels);
    GL_FUNCTION(ShaderSource);
    GL_FUNCTION(TexImage2D);
    GL_FUNCTION(TexParameteri);
    GL_FUNCTION(TexSubImage2D);
    GL_FUNCTION(Uniform1f);
    GL_FUNCTION(Uniform2f);
    GL_FUNCTION(UseProgram);
    GL_FUNCTION(VertexAttribPointer);
    GL_FUNCTION(Viewport);
#undef GL_FUNCTION
    // Copies between textures without going through the processor, where the driver can.
    decltype(&glCopyImageSubData) CopyImageSubData =
        SDL_GL_ExtensionSupported("GL_ARB_copy_image")
            ? reinterpret_cast<decltype(&glCopyImageSubData)>(lookup("glCopyImageSubData"))
            : nullptr;
    decltype(&glTexStorage2D) TexStorage2D = SDL_GL_ExtensionSupported("GL_ARB_texture_storage")
                                                 ? reinterpret_cast<decltype(&glTexStorage2D)>(lookup("glTexStorage2D"))
                                                 : nullptr;
};

// The texture that grows, and how far it has come. Only the drawing thread touches it but for `state`. The helper's
// context only makes room in the whole texture, which the drawing thread does not touch until then; the rows so far
// are copied into it in the drawing thread's context, after all that it wrote to them, so that no texture is written
// in one context while the other reads it.
struct GlGraphics::Growing {
    enum State { kUnderWay, kDone, kFailed };

    TextureId texture = 0;
    GLuint name = 0;  // of the whole texture
    std::atomic<State> state = kUnderWay;
    std::jthread thread;
};

// The texture that the helper makes ahead. Only the thread that makes it touches `made` until it has ended.
struct GlGraphics::MadeAhead {
    Ahead size;
    GLuint name = 0;
    bool made = false;
    std::jthread thread;
};

GlGraphics::GlGraphics(Helper helper, std::optional<Ahead> ahead, Lookup lookup)
    : gl_(std::make_unique<Functions>(lookup)), helper_(std::move(helper)) {
    // Begun first, so that it is made while the programs are built and the driver warms up.
    if (ahead && helper_.enter) {
        madeAhead_ = std::make_unique<MadeAhead>();
        madeAhead_->size = *ahead;
        gl_->GenTextures(1, &madeAhead_->name);
        // Made known to the helper's context before it looks at it.
        gl_->Flush();
        madeAhead_->thread = std::jthread([this, &made = *madeAhead_] {
            if (!helper_.enter()) return;
            made.made = MakeRoom(made.name, made.size.format, made.size.width, made.size.rows);
            if (made.made) gl_->Finish();
            helper_.leave();
        });
    }
    flatProgram_ = BuildProgram(kFlatBody, "float");
    pictureProgram_ = BuildProgram(kPictureBody, "vec3");
    plainPictureProgram_ = BuildProgram(kPlainPictureBody, "vec2");
    distanceProgram_ = BuildProgram(kDistanceBody, "vec4");
    for (const Program& program : {flatProgram_, pictureProgram_, plainPictureProgram_, distanceProgram_}) {
        gl_->UseProgram(program.id);
        gl_->Uniform1f(gl_->GetUniformLocation(program.id, "stretch"), program.stretch);
    }
    for (GLuint attribute : {kPosition, kTexture, kColor}) gl_->EnableVertexAttribArray(attribute);
    gl_->PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_->PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_->Enable(GL_BLEND);
    gl_->BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl_->ClearColor(0.16f, 0.12f, 0.14f, 1);
}

// Programs and textures end with the context, but a growth under way is waited for.
GlGraphics::~GlGraphics() = default;

GlGraphics::Program GlGraphics::BuildProgram(const char* fragmentBody, const char* texturing) {
    const GLuint program = gl_->CreateProgram();
    const auto attach = [&](GLenum kind, std::initializer_list<const char*> sources) {
        const GLuint shader = gl_->CreateShader(kind);
        gl_->ShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
        gl_->CompileShader(shader);
        gl_->AttachShader(program, shader);
        gl_->DeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, {"#version 120\n#define AT ", texturing, "\n", kVertexShader});
    attach(GL_FRAGMENT_SHADER, {"#version 120\n#define AT ", texturing, "\n", kFragmentStart, fragmentBody});
    gl_->BindAttribLocation(program, kPosition, "position");
    gl_->BindAttribLocation(program, kTexture, "texturing");
    gl_->BindAttribLocation(program, kColor, "color");
    gl_->LinkProgram(program);
    GLint linked = GL_FALSE;
    gl_->GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver does not offer OpenGL 2.1");
    return {program};
}

void GlGraphics::Use(Program& program, float stretch) {
    gl_->UseProgram(program.id);
    if (stretch == program.stretch) return;
    gl_->Uniform1f(gl_->GetUniformLocation(program.id, "stretch"), stretch);
    program.stretch = stretch;
}

void GlGraphics::SetOrigin(int x, int y) {
    originX_ = x;
    originY_ = y;
}

void GlGraphics::Flush() { gl_->Flush(); }

void GlGraphics::Finish() { gl_->Finish(); }

std::vector<std::uint8_t> GlGraphics::ReadFrame() {
    const std::ptrdiff_t stride = static_cast<std::ptrdiff_t>(width_) * 3;
    std::vector<std::uint8_t> pixels(stride * height_);
    gl_->ReadPixels(originX_, originY_, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    for (int y = 0; y < height_ / 2; ++y) {
        const auto row = pixels.begin() + stride * y;
        std::swap_ranges(row, row + stride, pixels.end() - stride * (y + 1));
    }
    return pixels;
}

// A new texture is sampled without repeats or smaller levels.
void GlGraphics::BindForFilling(unsigned name) {
    gl_->BindTexture(GL_TEXTURE_2D, name);
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

GlGraphics::TextureId GlGraphics::CreateTexture(Format format, int width, int height, const std::uint8_t* pixels) {
    GLuint texture = 0;
    gl_->GenTextures(1, &texture);
    BindForFilling(texture);
    gl_->TexImage2D(GL_TEXTURE_2D, 0, StoredAs(format), width, height, 0, ChannelsOf(format), GL_UNSIGNED_BYTE, pixels);
    textures_[texture] = {format, width, height, height, texture, BytesOf(format, width, height)};
    return texture;
}

GlGraphics::TextureId GlGraphics::CreateGrowingTexture(Format format, int width, int height, int rows) {
    if (const std::optional<unsigned> name = TakeMadeAhead({format, width, rows})) {
        textures_[*name] = {format, width, height, rows, *name, BytesOf(format, width, rows)};
        return *name;
    }
    const TextureId texture = CreateTexture(format, width, rows, nullptr);
    Stored& stored = textures_.at(texture);
    stored.height = height;
    return texture;
}

std::optional<unsigned> GlGraphics::TakeMadeAhead(const Ahead& wanted) {
    if (!madeAhead_ || madeAhead_->size != wanted) return std::nullopt;
    AwaitMadeAhead();
    const std::unique_ptr<MadeAhead> taken = std::move(madeAhead_);
    if (!taken->made) {
        gl_->DeleteTextures(1, &taken->name);
        return std::nullopt;
    }
    // Bound anew here, the texture shows this context what the helper's did to it.
    gl_->BindTexture(GL_TEXTURE_2D, taken->name);
    return taken->name;
}

void GlGraphics::AwaitMadeAhead() {
    if (madeAhead_) madeAhead_->thread = {};
}

bool GlGraphics::MakeRoom(unsigned name, Format format, int width, int height) {
    while (gl_->GetError() != GL_NO_ERROR) {
    }
    BindForFilling(name);
    // Where the driver has it, storage made so does not hold up the other context's textures while it is cleared, as
    // glTexImage2D does: that would stall its frames for as long.
    if (gl_->TexStorage2D) {
        gl_->TexStorage2D(GL_TEXTURE_2D, 1, StoredAs(format), width, height);
    } else {
        gl_->TexImage2D(GL_TEXTURE_2D, 0, StoredAs(format), width, height, 0, ChannelsOf(format), GL_UNSIGNED_BYTE,
                        nullptr);
    }
    return gl_->GetError() == GL_NO_ERROR;
}

bool GlGraphics::CopyRows(const Stored& stored, unsigned name) {
    while (gl_->GetError() != GL_NO_ERROR) {
    }
    // Bound anew here, the texture shows this context what the helper's did to it.
    gl_->BindTexture(GL_TEXTURE_2D, name);
    if (gl_->CopyImageSubData) {
        gl_->CopyImageSubData(stored.name, GL_TEXTURE_2D, 0, 0, 0, 0, name, GL_TEXTURE_2D, 0, 0, 0, 0, stored.width,
                              stored.rows, 1);
    } else {
        std::vector<std::uint8_t> kept(stored.bytes);
        gl_->BindTexture(GL_TEXTURE_2D, stored.name);
        gl_->GetTexImage(GL_TEXTURE_2D, 0, ChannelsOf(stored.format), GL_UNSIGNED_BYTE, kept.data());
        gl_->BindTexture(GL_TEXTURE_2D, name);
        gl_->TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, stored.width, stored.rows, ChannelsOf(stored.format),
                           GL_UNSIGNED_BYTE, kept.data());
    }
    return gl_->GetError() == GL_NO_ERROR;
}

// Room for the whole texture is made in the helper's context, which is what takes long, for the driver clears it; the
// drawing thread copies the rows so far into it in Grown. Meanwhile it goes on drawing from and writing to the rows
// that it has.
void GlGraphics::Grow(TextureId texture) {
    const Stored& stored = textures_.at(texture);
    if (growing_ || stored.rows == stored.height || stored.failed) return;
    AwaitMadeAhead();
    growing_ = std::make_unique<Growing>();
    growing_->texture = texture;
    gl_->GenTextures(1, &growing_->name);
    if (!helper_.enter) {
        const bool made = MakeRoom(growing_->name, stored.format, stored.width, stored.height);
        growing_->state = made ? Growing::kDone : Growing::kFailed;
        return;
    }
    // Made known to the helper's context before it looks at it.
    gl_->Flush();
    growing_->thread = std::jthread(
        [this, format = stored.format, width = stored.width, height = stored.height, &growing = *growing_] {
            if (!helper_.enter()) {
                growing.state = Growing::kFailed;
                return;
            }
            // Done before the drawing thread takes it up.
            const bool made = MakeRoom(growing.name, format, width, height);
            if (made) gl_->Finish();
            helper_.leave();
            growing.state = made ? Growing::kDone : Growing::kFailed;
        });
}

GlGraphics::Growth GlGraphics::Grown(TextureId texture) {
    Stored& stored = textures_.at(texture);
    if (!growing_ || growing_->texture != texture) {
        return stored.failed ? Growth::Failed : stored.rows == stored.height ? Growth::Grown : Growth::Growing;
    }
    const Growing::State state = growing_->state;
    if (state == Growing::kUnderWay) return Growth::Growing;
    growing_->thread = {};
    if (state == Growing::kFailed || !CopyRows(stored, growing_->name)) {
        gl_->DeleteTextures(1, &growing_->name);
        growing_.reset();
        stored.failed = true;
        return Growth::Failed;
    }
    std::swap(stored.name, growing_->name);
    stored.rows = stored.height;
    stored.bytes = BytesOf(stored.format, stored.width, stored.height);
    gl_->DeleteTextures(1, &growing_->name);
    growing_.reset();
    return Growth::Grown;
}

void GlGraphics::UpdateTexture(TextureId texture, Area area, const std::uint8_t* pixels) {
    const Stored& stored = textures_.at(texture);
    gl_->BindTexture(GL_TEXTURE_2D, stored.name);
    gl_->TexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, ChannelsOf(stored.format),
                       GL_UNSIGNED_BYTE, pixels);
}

void GlGraphics::DestroyTexture(TextureId texture) {
    const Stored& stored = textures_.at(texture);
    if (growing_ && growing_->texture == texture) {
        growing_->thread = {};
        gl_->DeleteTextures(1, &growing_->name);
        growing_.reset();
    }
    gl_->DeleteTextures(1, &stored.name);
    textures_.erase(texture);
}

std::size_t GlGraphics::TextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, stored] : textures_) bytes += stored.bytes;
    return bytes;
}

void GlGraphics::BeginFrame(int width, int height) {
    gl_->Viewport(originX_, originY_, width, height);
    gl_->Clear(GL_COLOR_BUFFER_BIT);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    for (const Program& program : {flatProgram_, pictureProgram_, plainPictureProgram_, distanceProgram_}) {
        gl_->UseProgram(program.id);
        gl_->Uniform2f(gl_->GetUniformLocation(program.id, "screen"), static_cast<float>(width),
                       static_cast<float>(height));
    }
}

void GlGraphics::DrawTriangles(TextureId texture, std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    if (texture == kNoTexture) {
        gl_->UseProgram(flatProgram_.id);
    } else {
        const Stored& stored = textures_.at(texture);
        const float stretch = static_cast<float>(stored.height) / static_cast<float>(stored.rows);
        if (stored.format == Format::Distance) {
            Use(distanceProgram_, stretch);
        } else {
            const bool grey = std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.effect != 0; });
            Use(grey ? pictureProgram_ : plainPictureProgram_, stretch);
        }
        gl_->BindTexture(GL_TEXTURE_2D, stored.name);
    }
    const Vertex& first = vertices.front();
    gl_->VertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
    gl_->VertexAttribPointer(kTexture, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
    gl_->VertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), first.color);
    gl_->DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace Host
