#include "Engine/Render/Glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <unordered_map>

#include "Engine/Assets/Resources.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Render/DeviceTexture.h"
#include "Engine/Render/DistanceField.h"
#include "Engine/Render/Font.h"
#include "Engine/Runtime.h"

namespace Engine {
namespace {

constexpr const char* kDefaultFont = "font/Sans";
constexpr int kPagePixels = 2048;
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

float ToEms(FT_Pos sixtyFourths) { return static_cast<float>(sixtyFourths) / (64 * Glyphs::kEmPixels); }

}  // namespace

struct Glyphs::Face {
    std::shared_ptr<const TextAsset> file;  // FreeType reads from it for as long as the face is open
    FT_Face face = nullptr;
    std::unordered_map<char32_t, std::optional<Glyph>> glyphs;
};

// Filled in shelves, left to right and top to bottom.
struct Glyphs::Page {
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(static_cast<size_t>(kPagePixels) * kPagePixels);
    DeviceTexture texture{*GetPlatform().graphics, Graphics::Format::Distance, kPagePixels, kPagePixels, pixels.data()};
    int x = 0, shelfTop = 0, shelfBottom = 0;
    std::optional<int> firstNewRow;

    std::uint8_t* Row(int y) { return pixels.data() + static_cast<ptrdiff_t>(y) * kPagePixels; }
};

Glyphs::Glyphs() : language(GetPlatform().language) {
    if (FT_Init_FreeType(&library_) != 0) Panic("FreeType does not start");
}

Glyphs::~Glyphs() { FT_Done_FreeType(library_); }

const Glyph* Glyphs::Find(const Font* font, char32_t character) {
    if (!font && !defaultFont_) {
        defaultFont_ = Resources::Load<Font>(kDefaultFont);
        if (!defaultFont_) {
            LogError("The font \"{}\" is missing", kDefaultFont);
            defaultFont_ = std::make_shared<Font>();
        }
    }
    const std::vector<std::string>& faces = (font ? font : defaultFont_.get())->faces;
    for (const size_t preferred : {size_t{0}, static_cast<size_t>(language)}) {
        if (preferred >= faces.size()) continue;
        if (const Glyph* glyph = FindIn(faces[preferred], character)) return glyph;
    }
    for (const std::string& face : faces) {
        if (const Glyph* glyph = FindIn(face, character)) return glyph;
    }
    return nullptr;
}

const Glyph* Glyphs::FindIn(const std::string& path, char32_t character) {
    std::unique_ptr<Face>& face = faces_[path];
    if (!face) {
        face = std::make_unique<Face>(Face{Resources::Load<TextAsset>(path)});
        const bool opened = face->file &&
                            FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(face->file->text.data()),
                                               static_cast<FT_Long>(face->file->text.size()), 0, &face->face) == 0 &&
                            FT_Set_Pixel_Sizes(face->face, 0, kEmPixels) == 0;
        if (!opened) {
            LogError("The font face \"{}\" cannot be read", path);
            face->face = nullptr;
        }
    }
    if (!face->face) return nullptr;

    const auto [entry, isNew] = face->glyphs.try_emplace(character);
    std::optional<Glyph>& glyph = entry->second;
    const FT_UInt index = isNew ? FT_Get_Char_Index(face->face, character) : 0;
    if (index != 0 && FT_Load_Glyph(face->face, index, kLoadFlags) == 0) {
        const FT_Glyph_Metrics& metrics = face->face->glyph->metrics;
        const Vec2 corner{ToEms(metrics.horiBearingX), ToEms(metrics.horiBearingY - metrics.height)};
        glyph = Glyph();
        glyph->advance = ToEms(metrics.horiAdvance);
        glyph->ink = {corner, corner + Vec2{ToEms(metrics.width), ToEms(metrics.height)}};
        glyph->face_ = face->face;
        glyph->index_ = index;
    }
    return glyph ? &*glyph : nullptr;
}

Glyphs::Placed Glyphs::Place(const Glyph& glyph, const Rect& part) {
    if (!glyph.spot_) glyph.spot_ = Rasterise(glyph);
    const auto inPage = [&](Vec2 ems) { return (glyph.spot_->pen + ems * Vec2{kEmPixels, -kEmPixels}) / kPagePixels; };
    return {pages_[glyph.spot_->page]->texture.Id(), {inPage(part.min), inPage(part.max)}};
}

Glyph::Spot Glyphs::Rasterise(const Glyph& glyph) {
    const bool drawn = FT_Load_Glyph(glyph.face_, glyph.index_, kLoadFlags | FT_LOAD_RENDER) == 0;
    const FT_GlyphSlotRec& slot = *glyph.face_->glyph;
    const FT_Bitmap bitmap = drawn ? slot.bitmap : FT_Bitmap{};
    const int inkWidth = static_cast<int>(bitmap.width), inkHeight = static_cast<int>(bitmap.rows);
    const int width = inkWidth + 2 * kSpreadPixels, height = inkHeight + 2 * kSpreadPixels;

    std::vector<std::uint8_t> field(static_cast<size_t>(width) * height);
    for (ptrdiff_t y = 0; y < inkHeight; ++y) {
        std::copy_n(bitmap.buffer + y * bitmap.pitch, inkWidth, &field[(y + kSpreadPixels) * width + kSpreadPixels]);
    }
    CoverageToDistance(field, width, kSpreadPixels);

    Page& page = PageWithRoom(width, height);
    for (int y = 0; y < height; ++y) {
        std::copy_n(&field[static_cast<size_t>(y) * width], width, page.Row(page.shelfTop + y) + page.x);
    }
    const Vec2 pen{static_cast<float>(page.x + kSpreadPixels - slot.bitmap_left),
                   static_cast<float>(page.shelfTop + kSpreadPixels + slot.bitmap_top)};
    page.x += width;
    page.shelfBottom = std::max(page.shelfBottom, page.shelfTop + height);
    page.firstNewRow = page.firstNewRow.value_or(page.shelfTop);
    return {pages_.size() - 1, pen};
}

Glyphs::Page& Glyphs::PageWithRoom(int width, int height) {
    if (!pages_.empty()) {
        Page& page = *pages_.back();
        if (page.x + width > kPagePixels) {
            page.x = 0;
            page.shelfTop = page.shelfBottom;
        }
        if (page.shelfTop + height <= kPagePixels) return page;
    }
    return *pages_.emplace_back(std::make_unique<Page>());
}

void Glyphs::UploadNew() {
    for (const auto& page : pages_) {
        if (!page->firstNewRow) continue;
        const int first = *page->firstNewRow;
        GetPlatform().graphics->UpdateTexture(page->texture.Id(), {0, first, kPagePixels, page->shelfBottom - first},
                                              page->Row(first));
        page->firstNewRow.reset();
    }
}

}  // namespace Engine
