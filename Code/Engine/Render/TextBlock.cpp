/*
 * Lays a text out as positioned glyphs and draws them. Set keeps the inputs and calls LayOut only
 * when one has changed; LayOut finds the glyphs, breaks lines at ever smaller sizes until they
 * fit, then places each letter relative to the box's bottom left. Draw only replays those letters,
 * so Set has to come before it.
 */
#include "Engine/Render/TextBlock.h"

#include <algorithm>
#include <limits>

#include "Engine/Render/Glyphs.h"
#include "Engine/Render/LineBreaking.h"
#include "Engine/Render/Painter.h"
#include "Engine/Runtime.h"

namespace Engine {
namespace {

// Below a line's top, in ems: this centres capitals, digits and Chinese characters alike.
constexpr float kBaseline = 0.86f;
constexpr float kShrinkStep = 1;
// So that a box made to a text's own measure holds it.
constexpr float kTolerance = 0.01f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

}  // namespace

void TextBlock::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    const SystemLanguage language = Service<Glyphs>().language;
    // A font size of 0 marks a block never laid out, whose empty text and default style could
    // otherwise pass for unchanged.
    if (fontSize_ > 0 && text == text_ && style == style_ && box == box_ && language == language_) return;
    text_ = text;
    style_ = style;
    box_ = box;
    language_ = language;
    LayOut();
}

void TextBlock::LayOut() {
    const std::u32string characters = DecodeUtf8(text_);
    std::vector<const Glyph*> glyphs;
    std::vector<float> advances;
    lacksGlyph_ = false;
    for (const char32_t character : characters) {
        // Control characters such as a line feed get no glyph and no advance, and do not count as
        // lacking. They still take an entry, so that indices match the characters.
        const bool printed = character >= U' ';
        const Glyph* glyph = printed ? Service<Glyphs>().Find(style_.font.get(), character) : nullptr;
        lacksGlyph_ = lacksGlyph_ || (printed && !glyph);
        glyphs.push_back(glyph);
        advances.push_back(glyph ? glyph->advance : 0);
    }

    const Vec2 limit{box_.x > 0 ? box_.x + kTolerance : kUnlimited, box_.y > 0 ? box_.y + kTolerance : kUnlimited};
    const float smallest = style_.minSize > 0 ? std::min(style_.minSize, style_.size) : style_.size;
    std::vector<TextLine> lines;
    // Advances are in ems, so a smaller size only widens the wrapping limit. From 28 with a
    // minimum of 26.5 it tries 28, 27 and 26.5.
    for (fontSize_ = style_.size;; fontSize_ = std::max(fontSize_ - kShrinkStep, smallest)) {
        lines = BreakLines(characters, advances, style_.wrap ? limit.x / fontSize_ : kUnlimited);
        // Needs at least one line, even for an empty text.
        const float widest = std::ranges::max(lines, {}, &TextLine::width).width;
        // The first line is one em high: three lines at size 20 and spacing 1.25 take 70.
        size_ = Vec2{widest, 1 + static_cast<float>(lines.size() - 1) * style_.lineSpacing} * fontSize_;
        overflows_ = !characters.empty() &&
                     (size_.x > limit.x || size_.y > limit.y || std::ranges::any_of(lines, &TextLine::breaksWord));
        if (!overflows_ || fontSize_ <= smallest) break;
    }

    letters_.clear();
    // y grows upwards, so this starts at the top line. A side of 0 aligns the text about the
    // corner itself.
    float baseline = (box_.y - size_.y) * style_.align.y + size_.y - kBaseline * fontSize_;
    for (const TextLine& line : lines) {
        float x = (box_.x - line.width * fontSize_) * style_.align.x;
        for (size_t i = line.begin; i < line.end; ++i) {
            // Characters without a glyph add no letter, so Draw's count passes over them.
            if (glyphs[i]) letters_.push_back({glyphs[i], {x, baseline}});
            x += advances[i] * fontSize_;
        }
        baseline -= style_.lineSpacing * fontSize_;
    }
}

// The outline fades with the text: alphas of 0.8 and 0.5 give 0.4.
void TextBlock::Draw(Painter& painter, Vec2 corner, Color color, Color outlineColor, size_t count) const {
    const auto pass = [&](float grow, Color ink) {
        for (const Letter& letter : std::span(letters_).first(std::min(count, letters_.size())))
            painter.DrawGlyph(*letter.glyph, corner + letter.pen, fontSize_, grow, ink);
    };
    // All outlines first, or each would cover the letter before it.
    if (style_.outline > 0) pass(style_.outline, outlineColor.WithAlpha(outlineColor.a * color.a));
    pass(0, color);
}

}  // namespace Engine
