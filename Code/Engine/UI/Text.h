// A text in its node's rectangle. It wraps, then shrinks, so as never to leave it; a side of 0 sets no limit.
#pragma once

#include <string>

#include "Engine/Render/Drawable.h"
#include "Engine/Render/TextBlock.h"

namespace Engine {

class Text final : public Drawable {
public:
    std::string text;
    // While `text` is the beginning of this, its letters stand where they will in the end: for typing a line out.
    std::string typing;
    std::shared_ptr<const Font> font;  // null: the package's own
    float fontSize = 28;
    Color color{0.357f, 0.251f, 0.212f};
    Color outline{0, 0, 0, 0};
    Vec2 align{0.5f, 0.5f};  // (0, 0) is the bottom left
    bool wrap = true;
    bool shrink = true;

    // As it would be drawn now.
    const TextBlock& LaidOut();

    void Load(Settings& settings) override;
    void Draw(Painter& painter) override;

private:
    bool IsTyping() const { return !typing.empty() && typing.starts_with(text); }

    TextBlock block_;
};

}  // namespace Engine
