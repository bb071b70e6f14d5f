// Splitting a text into lines.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct TextLine {
    size_t begin = 0, end = 0;  // its characters, without the spaces at its end
    float width = 0;
    bool breaksWord = false;
};

// Malformed bytes give U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// Breaks at each '\n' and, to stay within `width`, after spaces and hyphens and between Chinese characters, but never
// before closing or after opening punctuation. A word that is wider than a line is broken anywhere.
std::vector<TextLine> BreakLines(std::u32string_view text, std::span<const float> advances, float width);

}  // namespace Engine
