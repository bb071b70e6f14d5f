// The glyphs in use, `Service<Glyphs>()`: their measures for layout and, once drawn, their pictures. A picture is a
// distance field, so one serves every size, zoom and outline.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Platform/Graphics.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

struct Font;
enum class SystemLanguage;

// Measures are in ems, from the pen on the baseline.
struct Glyph {
    float advance = 0;
    Rect ink;

private:
    friend class Glyphs;
    struct Spot {
        size_t page = 0;
        Vec2 pen;  // in the page's pixels
    };
    FT_FaceRec_* face_ = nullptr;
    unsigned index_ = 0;
    const std::string* path_ = nullptr;  // of the face
    char32_t character_ = 0;
    mutable std::optional<Spot> spot_;
};

class Glyphs {
public:
    static constexpr int kEmPixels = 56, kSpreadPixels = 12;
    // How far around its ink a glyph's picture reaches, in ems: the widest outline.
    static constexpr float kSpread = static_cast<float>(kSpreadPixels) / kEmPixels;

    struct Placed {
        Graphics::TextureId texture;
        Rect area;  // in the texture, from the glyph's bottom left to its top right
    };

    Glyphs();
    ~Glyphs();

    SystemLanguage language;

    // Null when no face has the character. Without a font, the package's own is used.
    const Glyph* Find(const Font* font, char32_t character);
    // Where a part of a glyph, given in ems, lies in the atlas.
    Placed Place(const Glyph& glyph, const Rect& part);
    // Sends the pictures that were placed since the last call to the graphics device.
    void UploadNew();
    // The characters that texts are about to need, in the package's own font: their pictures are made from now on, on
    // threads of their own, the most frequent first, so that a window's first opening finds them made. It replaces what
    // was expected before.
    void Expect(std::string_view text);
    // Waits until the pictures of all that is expected are made.
    void FinishAhead();
    // How many of the pictures placed since the last Expect had been made ahead.
    size_t TakenAhead() const;

private:
    struct Face;
    struct Page;
    class Ahead;

    Face& Open(const std::string& path);
    const Glyph* FindIn(const std::string& path, char32_t character);
    Glyph::Spot Rasterise(const Glyph& glyph);
    const std::vector<std::string>& DefaultFaces();
    Page& PageWithRoom(int width, int height);

    FT_LibraryRec_* library_ = nullptr;
    std::shared_ptr<const Font> defaultFont_;
    std::map<std::string, std::unique_ptr<Face>> faces_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::unique_ptr<Ahead> ahead_;
};

}  // namespace Engine
