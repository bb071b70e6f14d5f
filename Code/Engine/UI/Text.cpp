/*
 * Lays a text out in its node's rectangle and draws it. Drawing goes through LaidOut, which hands
 * the present fields to one kept block, so a changed field needs no announcing. While a line is
 * typed out, the block holds the whole line and only the letters typed so far are drawn.
 */
#include "Engine/UI/Text.h"

#include <algorithm>

#include "Engine/Assets/Resources.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/LineBreaking.h"
#include "Engine/Render/Painter.h"
#include "Engine/Scene/Settings.h"
#include "Engine/UI/Button.h"

namespace Engine {
namespace {

constexpr float kSmallestSize = 9;
constexpr float kOutlineShare = 0.13f;  // of the size
constexpr float kWidestOutline = 4.5f;
constexpr Color kNotYetInk{0.490f, 0.416f, 0.357f};

}  // namespace

void Text::Load(Settings& settings) {
    settings.Read("text", text);
    if (std::string path; settings.Read("font", path)) {
        font = Resources::Load<Font>(path);
        settings.Expect("font", font != nullptr, "names a missing font");
    }
    settings.Read("size", fontSize);
    settings.Read("color", color);
    settings.Read("outline", outline);
    settings.ReadPoint("align", align);
    settings.Read("wrap", wrap);
    settings.Read("shrink", shrink);
}

const TextBlock& Text::LaidOut() {
    // Size 28 gives an outline of 3.64; from about 35 up, 4.5 is the limit.
    block_.Set(IsTyping() ? typing : text,
               {.font = font,
                .size = fontSize,
                .minSize = shrink ? kSmallestSize : 0,
                .align = align,
                .wrap = wrap,
                .outline = outline.a > 0 ? std::min(fontSize * kOutlineShare, kWidestOutline) : 0},
               GetNode().LocalRect().Size());
    return block_;
}

void Text::Draw(Painter& painter) {
    const Rect box = GetNode().LocalRect();
    // Only a text that shrinks and has both sides limited is sure to stay in the box, so others
    // are drawn even when the box is out of sight.
    const bool bounded = shrink && box.Size().x > 0 && box.Size().y > 0;
    if (text.empty() || (bounded && !painter.Sees(box))) return;

    size_t letters = TextBlock::kAllLetters;
    if (IsTyping()) {
        // A line break does not count: "Hi", a break and "you" make 5 letters.
        letters = static_cast<size_t>(std::ranges::count_if(DecodeUtf8(text), [](char32_t c) { return c >= U' '; }));
    }
    const Button* button = Button::Greying(GetNode());
    if (button && button->disabledSprite) {
        // The outline turns clear but keeps its width in the layout, so greying moves no letter.
        LaidOut().Draw(painter, box.min, kNotYetInk.WithAlpha(color.a), outline.WithAlpha(0), letters);
    } else {
        LaidOut().Draw(painter, box.min, color, outline, letters);
    }
}

}  // namespace Engine
