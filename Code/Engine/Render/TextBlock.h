// A text laid out in a box: wrapped at spaces and between Chinese characters, shrunk to fit and aligned.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

class Painter;
struct Font;
struct Glyph;
enum class SystemLanguage;

struct TextStyle {
    std::shared_ptr<const Font> font;  // null: the package's own
    float size = 28;                   // units to the em
    float minSize = 0;                 // it may shrink to this in order to fit; 0: it does not shrink
    Vec2 align{0.5f, 0.5f};            // (0, 0) is the bottom left of the box, (1, 1) the top right
    bool wrap = true;
    float lineSpacing = 1.25f;  // in ems
    float outline = 0;          // its width in units, at most a fifth of the size

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

class TextBlock {
public:
    static constexpr size_t kAllLetters = static_cast<size_t>(-1);

    // Lays the text out, unless nothing has changed. A side of the box that is 0 sets no limit.
    void Set(std::string_view text, const TextStyle& style, Vec2 box);

    // What the lines take up.
    Vec2 Size() const { return size_; }
    // After shrinking.
    float FontSize() const { return fontSize_; }
    // Even at its smallest it leaves the box, or a word had to be broken.
    bool Overflows() const { return overflows_; }
    bool LacksGlyph() const { return lacksGlyph_; }

    // `corner` is the box's bottom left. Only the first `count` letters are drawn.
    void Draw(Painter& painter, Vec2 corner, Color color, Color outlineColor = {}, size_t count = kAllLetters) const;

private:
    struct Letter {
        const Glyph* glyph;
        Vec2 pen;
    };
    void LayOut();

    std::string text_;
    TextStyle style_;
    Vec2 box_;
    SystemLanguage language_{};

    std::vector<Letter> letters_;
    Vec2 size_;
    float fontSize_ = 0;
    bool overflows_ = false, lacksGlyph_ = false;
};

}  // namespace Engine
