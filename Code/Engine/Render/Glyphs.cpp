/*
 * Finds characters in font faces, draws them as distance fields and packs these into texture
 * pages. Find only looks a character up and measures it; its picture is made when Place first
 * needs it, taken from the background threads that Expect started or else drawn on the spot. New
 * pixels gather in memory until UploadNew sends them, so that has to run after Place and before
 * the pages are drawn. The background threads share with the caller only the font files' bytes and
 * a table of finished pictures, which a mutex guards.
 */
#include "Engine/Render/Glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include "Engine/Assets/Resources.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Render/DeviceTexture.h"
#include "Engine/Render/DistanceField.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/LineBreaking.h"
#include "Engine/Runtime.h"

namespace Engine {
namespace {

constexpr const char* kDefaultFont = "font/Sans";
constexpr int kPagePixels = 2048;
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

// FreeType measures in 64ths of a pixel and the faces are opened at kEmPixels to the em, so 64 *
// kEmPixels units make 1.
float ToEms(FT_Pos sixtyFourths) { return static_cast<float>(sixtyFourths) / (64 * Glyphs::kEmPixels); }

// A glyph's distance field, and where its ink lies from the pen, in pixels.
struct Picture {
    std::vector<std::uint8_t> field;
    int width = 0, height = 0;
    int left = 0, top = 0;
};

// Always yields a picture: if the glyph cannot be rendered, its ink counts as 0 by 0 and only the
// blank margin is left.
Picture Draw(FT_Face face, FT_UInt index) {
    const bool drawn = FT_Load_Glyph(face, index, kLoadFlags | FT_LOAD_RENDER) == 0;
    const FT_GlyphSlotRec& slot = *face->glyph;
    const FT_Bitmap bitmap = drawn ? slot.bitmap : FT_Bitmap{};
    const int inkWidth = static_cast<int>(bitmap.width), inkHeight = static_cast<int>(bitmap.rows);
    // The margin on each side is as wide as the distance field reaches, so that its outer slope is
    // not cut off.
    Picture picture{.width = inkWidth + 2 * Glyphs::kSpreadPixels,
                    .height = inkHeight + 2 * Glyphs::kSpreadPixels,
                    .left = slot.bitmap_left,
                    .top = slot.bitmap_top};
    picture.field.resize(static_cast<size_t>(picture.width) * picture.height);
    for (ptrdiff_t y = 0; y < inkHeight; ++y) {
        // Rows in the bitmap lie `pitch` bytes apart, which can be more than the ink's width.
        std::copy_n(bitmap.buffer + y * bitmap.pitch, inkWidth,
                    &picture.field[(y + Glyphs::kSpreadPixels) * picture.width + Glyphs::kSpreadPixels]);
    }
    CoverageToDistance(picture.field, picture.width, Glyphs::kSpreadPixels);
    return picture;
}

}  // namespace

// Makes pictures on threads that end with it, each with faces and a FreeType of its own, taking the characters in turn.
class Glyphs::Ahead {
public:
    struct Source {
        std::string path;
        std::shared_ptr<const TextAsset> file;
    };

    // A character is drawn from the first source that has it.
    Ahead(std::vector<Source> sources, std::u32string characters)
        : sources_(std::move(sources)), characters_(std::move(characters)) {
        // A sixth of the hardware threads, from 1 to 4: 4 give 1, 12 give 2, and 24 or more give
        // 4. An unknown count is reported as 0 and gives 1.
        const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 6, 1, kMostThreads);
        for (int i = 0; i < threads; ++i) workers_.emplace_back([this](const std::stop_token& stop) { Run(stop); });
    }

    // The picture of the character in that face, if it is made and was not taken before.
    std::optional<Picture> Take(const std::string& path, char32_t character) {
        const std::scoped_lock lock(mutex_);
        const auto found = made_.find({path, character});
        if (found == made_.end()) return std::nullopt;
        Picture picture = std::move(found->second);
        made_.erase(found);
        ++taken_;
        return picture;
    }

    size_t Taken() {
        const std::scoped_lock lock(mutex_);
        return taken_;
    }

    // Waits until all the characters are drawn, as it asks no thread to stop. A second call finds
    // nothing left to join.
    void Finish() {
        for (std::jthread& worker : workers_) {
            if (worker.joinable()) worker.join();
        }
    }

private:
    static constexpr int kMostThreads = 4;

    // A FreeType library and its faces must not be used by two threads at once, so each thread
    // opens its own over the same bytes, which are only read.
    void Run(const std::stop_token& stop) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) return;
        std::vector<FT_Face> faces(sources_.size());
        for (size_t i = 0; i < sources_.size(); ++i) {
            const std::string& bytes = sources_[i].file->text;
            if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                                   static_cast<FT_Long>(bytes.size()), 0, &faces[i]) != 0) {
                // A face that fails stays null and is passed over below, so its characters fall to
                // the next source.
                faces[i] = nullptr;
            } else if (FT_Set_Pixel_Sizes(faces[i], 0, kEmPixels) != 0) {
                FT_Done_Face(faces[i]);
                faces[i] = nullptr;
            }
        }
        // The atomic counter hands each index to one thread only. A stop request is noticed
        // between characters, so a thread ends after the picture it is working on.
        for (size_t next = next_++; next < characters_.size() && !stop.stop_requested(); next = next_++) {
            const char32_t character = characters_[next];
            for (size_t i = 0; i < faces.size(); ++i) {
                const FT_UInt index = faces[i] ? FT_Get_Char_Index(faces[i], character) : 0;
                if (index == 0) continue;
                Picture picture = Draw(faces[i], index);
                // Locked only once the picture is drawn, so that the threads draw side by side and
                // Take hardly waits.
                const std::scoped_lock lock(mutex_);
                made_.emplace(std::pair(sources_[i].path, character), std::move(picture));
                break;
            }
        }
        for (FT_Face face : faces) {
            if (face) FT_Done_Face(face);
        }
        FT_Done_FreeType(library);
    }

    const std::vector<Source> sources_;
    const std::u32string characters_;
    std::atomic<size_t> next_ = 0;
    std::mutex mutex_;
    std::map<std::pair<std::string, char32_t>, Picture> made_;
    size_t taken_ = 0;
    std::vector<std::jthread> workers_;  // last, so that they end before what they use
};

// An opened font file, or a record that opening failed: then `face` is null, and later lookups
// give up at once without another load or log line.
struct Glyphs::Face {
    std::shared_ptr<const TextAsset> file;  // FreeType reads from it for as long as the face is open
    FT_Face face = nullptr;
    // An empty entry means that the face lacks the character, so it is not asked again.
    std::unordered_map<char32_t, std::optional<Glyph>> glyphs;
};

std::vector<std::uint8_t> Clear(int rows) { return std::vector<std::uint8_t>(static_cast<size_t>(rows) * kPagePixels); }

// Filled in shelves, left to right and top to bottom. The device keeps the field; here are only the rows that are
// still to be sent to it, and those of the shelf being filled, which are sent again whole as glyphs join it.
struct Glyphs::Page {
    // The texture starts out all zero, which in a distance field is far outside any shape. The
    // temporary buffer lives until the constructor returns.
    DeviceTexture texture{*GetPlatform().graphics, Graphics::Format::Distance, kPagePixels, kPagePixels,
                          Clear(kPagePixels).data()};
    // The next free column, and the rows between which the current shelf lies.
    int x = 0, shelfTop = 0, shelfBottom = 0;
    // The top of the earliest shelf changed since the last upload; empty when there is nothing to
    // send.
    std::optional<int> firstNewRow;
    std::vector<std::uint8_t> rows;  // from `firstRow` on
    int firstRow = 0;

    // Grows the buffer to take in the row, so an earlier pointer may no longer be valid. The row
    // must not lie above `firstRow`.
    std::uint8_t* Row(int y) {
        const size_t end = static_cast<size_t>(y + 1 - firstRow) * kPagePixels;
        if (rows.size() < end) rows.resize(end);
        return rows.data() + static_cast<ptrdiff_t>(y - firstRow) * kPagePixels;
    }
    // Lets go of the rows above `top`, which have been sent.
    void Forget(int top) {
        if (top <= firstRow) return;
        // The buffer may end before `top`, as when a page with unused rows at its bottom is let go
        // of whole.
        const size_t gone = std::min(rows.size(), static_cast<size_t>(top - firstRow) * kPagePixels);
        // Copying the rest into a new vector gives the memory back, which erasing would not.
        rows = std::vector<std::uint8_t>(rows.begin() + static_cast<ptrdiff_t>(gone), rows.end());
        firstRow = top;
    }
};

Glyphs::Glyphs() : language(GetPlatform().language) {
    if (FT_Init_FreeType(&library_) != 0) Panic("FreeType does not start");
}

Glyphs::~Glyphs() {
    ahead_.reset();
    // This also closes the faces opened from the library. It runs before the members are
    // destroyed, while the file bytes that the faces read are still held.
    FT_Done_FreeType(library_);
}

const std::vector<std::string>& Glyphs::DefaultFaces() {
    if (!defaultFont_) {
        defaultFont_ = Resources::Load<Font>(kDefaultFont);
        if (!defaultFont_) {
            LogError("The font \"{}\" is missing", kDefaultFont);
            // An empty font stands in for the missing one, so the error is logged once and Find
            // simply gets no glyph from it.
            defaultFont_ = std::make_shared<Font>();
        }
    }
    return defaultFont_->faces;
}

const Glyph* Glyphs::Find(const Font* font, char32_t character) {
    const std::vector<std::string>& faces = font ? font->faces : DefaultFaces();
    for (const size_t preferred : {size_t{0}, static_cast<size_t>(language)}) {
        if (preferred >= faces.size()) continue;
        if (const Glyph* glyph = FindIn(faces[preferred], character)) return glyph;
    }
    // This asks the preferred faces again, but FindIn remembers what they lack, so that costs only
    // a lookup.
    for (const std::string& face : faces) {
        if (const Glyph* glyph = FindIn(face, character)) return glyph;
    }
    return nullptr;
}

Glyphs::Face& Glyphs::Open(const std::string& path) {
    // The entry is kept even when opening fails. The Face sits behind a pointer, so references to
    // it hold as more faces are added.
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
    return *face;
}

const Glyph* Glyphs::FindIn(const std::string& path, char32_t character) {
    const auto opened = faces_.find(path);
    Face* face = opened != faces_.end() && opened->second ? opened->second.get() : &Open(path);
    if (!face->face) return nullptr;

    const auto [entry, isNew] = face->glyphs.try_emplace(character);
    std::optional<Glyph>& glyph = entry->second;
    // FreeType gives index 0 for a character that the face lacks. A known character also gets 0
    // here, which skips the loading and leaves the stored answer as it is.
    const FT_UInt index = isNew ? FT_Get_Char_Index(face->face, character) : 0;
    // Loaded without rendering, for the metrics alone, so measuring text draws nothing. If loading
    // fails, the entry stays empty and Find goes on to the next face.
    if (index != 0 && FT_Load_Glyph(face->face, index, kLoadFlags) == 0) {
        const FT_Glyph_Metrics& metrics = face->face->glyph->metrics;
        // The bearing is the ink's top above the baseline, so taking off the height gives its
        // bottom: 640 less 768 is -128, or 2 pixels below the baseline.
        const Vec2 corner{ToEms(metrics.horiBearingX), ToEms(metrics.horiBearingY - metrics.height)};
        glyph = Glyph();
        glyph->advance = ToEms(metrics.horiAdvance);
        glyph->ink = {corner, corner + Vec2{ToEms(metrics.width), ToEms(metrics.height)}};
        glyph->face_ = face->face;
        glyph->index_ = index;
        // Points at the key held in `faces_`, since the caller's string may not last as long as
        // the glyph.
        glyph->path_ = &faces_.find(path)->first;
        glyph->character_ = character;
    }
    return glyph ? &*glyph : nullptr;
}

Glyphs::Placed Glyphs::Place(const Glyph& glyph, const Rect& part) {
    if (!glyph.spot_) glyph.spot_ = Rasterise(glyph);
    // Ems run upwards and page rows downwards, hence the minus. Dividing by the page's size gives
    // texture coordinates, so pixel 1024 becomes 0.5.
    const auto inPage = [&](Vec2 ems) { return (glyph.spot_->pen + ems * Vec2{kEmPixels, -kEmPixels}) / kPagePixels; };
    return {pages_[glyph.spot_->page]->texture.Id(), {inPage(part.min), inPage(part.max)}};
}

void Glyphs::Expect(std::string_view text) {
    // Ends the threads of an earlier call first; their pictures that were not taken are lost.
    ahead_.reset();
    std::unordered_map<char32_t, int> counts;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character >= U' ') ++counts[character];
    }
    std::vector<std::pair<int, char32_t>> order;
    // Negated counts put the most frequent characters first, so they are the likeliest to be ready
    // in time: three of `a` and one of `b` sort as -3, -1. Ties go by character code.
    for (const auto& [character, count] : counts) order.emplace_back(-count, character);
    std::ranges::sort(order);
    std::u32string expected;
    for (const auto& [count, character] : order) expected.push_back(character);
    // The threads take the faces that Find prefers.
    const std::vector<std::string>& faces = DefaultFaces();
    std::vector<Ahead::Source> sources;
    for (const size_t preferred : {size_t{0}, static_cast<size_t>(language)}) {
        // Skips the language's face when it is the first face again.
        if (preferred >= faces.size() || (!sources.empty() && sources[0].path == faces[preferred])) continue;
        if (const Face& face = Open(faces[preferred]); face.face) sources.push_back({faces[preferred], face.file});
    }
    ahead_ = std::make_unique<Ahead>(std::move(sources), std::move(expected));
}

void Glyphs::FinishAhead() {
    if (ahead_) ahead_->Finish();
}

size_t Glyphs::TakenAhead() const { return ahead_ ? ahead_->Taken() : 0; }

Glyph::Spot Glyphs::Rasterise(const Glyph& glyph) {
    // Does not wait for a picture still being made: it draws its own, and the late one stays
    // untaken. The key includes the path, so a picture from another face is never used.
    std::optional<Picture> made = ahead_ ? ahead_->Take(*glyph.path_, glyph.character_) : std::nullopt;
    const Picture picture = made ? std::move(*made) : Draw(glyph.face_, glyph.index_);
    const int width = picture.width, height = picture.height;

    Page& page = PageWithRoom(width, height);
    for (int y = 0; y < height; ++y) {
        std::copy_n(&picture.field[static_cast<size_t>(y) * width], width, page.Row(page.shelfTop + y) + page.x);
    }
    // The ink starts kSpreadPixels inside the picture. If it begins 3 pixels right of the pen and
    // rises 40 above it, the pen lies 3 columns left of the first ink column and 40 rows below the
    // first ink row.
    const Vec2 pen{static_cast<float>(page.x + kSpreadPixels - picture.left),
                   static_cast<float>(page.shelfTop + kSpreadPixels + picture.top)};
    page.x += width;
    page.shelfBottom = std::max(page.shelfBottom, page.shelfTop + height);
    // Keeps an earlier shelf that is still waiting, so one upload covers all the shelves filled
    // since the last.
    page.firstNewRow = page.firstNewRow.value_or(page.shelfTop);
    return {pages_.size() - 1, pen};
}

Glyphs::Page& Glyphs::PageWithRoom(int width, int height) {
    if (!pages_.empty()) {
        Page& page = *pages_.back();
        // With 2000 columns used, a picture 60 wide would end at 2060, past 2048, so it opens a
        // new shelf below the tallest picture of this one.
        if (page.x + width > kPagePixels) {
            page.x = 0;
            page.shelfTop = page.shelfBottom;
        }
        if (page.shelfTop + height <= kPagePixels) return page;
    }
    // Reached when there is no page yet or the last has too few rows left; earlier pages are not
    // tried again.
    return *pages_.emplace_back(std::make_unique<Page>());
}

void Glyphs::UploadNew() {
    for (const auto& page : pages_) {
        if (page->firstNewRow) {
            const int first = *page->firstNewRow;
            // Sends whole rows from the top of the first changed shelf to the bottom of the
            // current one. This must come before Forget, which drops rows that the upload reads.
            GetPlatform().graphics->UpdateTexture(page->texture.Id(),
                                                  {0, first, kPagePixels, page->shelfBottom - first}, page->Row(first));
            page->firstNewRow.reset();
        }
        // A page that is not the last takes no more glyphs.
        page->Forget(page == pages_.back() ? page->shelfTop : kPagePixels);
    }
}

}  // namespace Engine
