#include "Engine/Render/Glyphs.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "Engine/Assets/Resources.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/RecordingGraphics.h"
#include "Engine/Render/LineBreaking.h"
#include "Game/PackageTest.h"

namespace Game {
namespace {

using Engine::Glyphs;
using Engine::Graphics;

// Keeps the pixels of every distance field texture as they are sent.
struct PixelGraphics : Engine::RecordingGraphics {
    struct Pixels {
        int width = 0;
        std::vector<std::uint8_t> bytes;
    };
    TextureId CreateTexture(Format format, int width, int height, const std::uint8_t* pixels) override {
        const TextureId id = RecordingGraphics::CreateTexture(format, width, height, pixels);
        kept[id] = {width, std::vector<std::uint8_t>(pixels, pixels + static_cast<size_t>(width) * height)};
        return id;
    }
    void UpdateTexture(TextureId texture, Area area, const std::uint8_t* pixels) override {
        RecordingGraphics::UpdateTexture(texture, area, pixels);
        Pixels& into = kept.at(texture);
        for (int y = 0; y < area.height; ++y) {
            std::copy_n(pixels + static_cast<size_t>(y) * area.width, area.width,
                        into.bytes.begin() + static_cast<size_t>(area.y + y) * into.width + area.x);
        }
    }
    std::map<TextureId, Pixels> kept;
};

class GlyphsTest : public PackageTest {
protected:
    GlyphsTest() { platform.graphics = &graphics; }

    struct Drawn {
        std::vector<Glyphs::Placed> places;
        std::vector<std::vector<std::uint8_t>> pages;
        size_t takenAhead = 0;
    };

    // The characters in that order, with the whole text expected first or not, as the game expects a language's file.
    Drawn Draw(const std::u32string& characters, const std::string& text, Engine::SystemLanguage language,
               bool expected) {
        graphics.kept.clear();
        Drawn drawn;
        {
            Glyphs glyphs;
            glyphs.language = language;
            if (expected) {
                glyphs.Expect(text);
                glyphs.FinishAhead();
            }
            for (const char32_t character : characters) {
                const Engine::Glyph* glyph = glyphs.Find(nullptr, character);
                if (!glyph) continue;
                drawn.places.push_back(glyphs.Place(*glyph, glyph->ink));
            }
            glyphs.UploadNew();
            drawn.takenAhead = glyphs.TakenAhead();
        }
        for (const auto& [id, pixels] : graphics.kept) drawn.pages.push_back(pixels.bytes);
        return drawn;
    }

    PixelGraphics graphics;
};

// Pictures made ahead on the threads, each with a FreeType of its own, are those that drawing would have made, in the
// same places, and they come from the face that drawing would have chosen. Those expected are all made ahead.
TEST_F(GlyphsTest, PicturesMadeAheadAreThoseThatDrawingMakes) {
    Launch();
    using enum Engine::SystemLanguage;
    for (const auto& [file, language] :
         {std::pair{"Language/ChineseTraditional", ChineseTraditional}, std::pair{"Language/Korean", Korean}}) {
        const auto text = Engine::Resources::Load<Engine::TextAsset>(file);
        ASSERT_TRUE(text) << file;
        // Every character once, in the order in which it first comes.
        std::u32string characters;
        for (const char32_t character : Engine::DecodeUtf8(text->text)) {
            if (character > U' ' && characters.find(character) == std::u32string::npos) characters += character;
            if (characters.size() == 400) break;
        }
        const Drawn ahead = Draw(characters, text->text, language, true);
        const Drawn drawn = Draw(characters, text->text, language, false);
        ASSERT_EQ(ahead.places.size(), drawn.places.size()) << file;
        EXPECT_GT(ahead.places.size(), 300U) << file;
        EXPECT_EQ(ahead.takenAhead, ahead.places.size()) << file;
        EXPECT_EQ(drawn.takenAhead, 0U) << file;
        for (size_t i = 0; i < ahead.places.size(); ++i) {
            EXPECT_EQ(ahead.places[i].area, drawn.places[i].area) << file << ", glyph " << i;
        }
        EXPECT_TRUE(ahead.pages == drawn.pages) << file;
    }
}

}  // namespace
}  // namespace Game
