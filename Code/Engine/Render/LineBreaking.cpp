/*
 * Decodes UTF-8 into characters and wraps these greedily into lines in a single pass. BreakLines
 * keeps a running width and the latest place where a break is allowed, and goes back to that place
 * when a character no longer fits. Lines are index ranges into the text, so there must be one
 * advance for each character, newlines included.
 */
#include "Engine/Render/LineBreaking.h"

#include <bit>
#include <numeric>

namespace Engine {
namespace {

constexpr std::u32string_view kNeverStartsLine = U"，。、！？；：）」』》〉】”’…～—·%,.!?;:)]~";
constexpr std::u32string_view kNeverEndsLine = U"（「『《〈【“‘([+";

bool IsOneOf(char32_t character, std::u32string_view set) { return set.find(character) != set.npos; }

// Chinese characters and their punctuation. Korean is not among them: it is wrapped at its spaces.
bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xFF00 && character <= 0xFF65);
}

// The order of the tests matters: spaces stay at the end of their line, and after one a break is
// allowed even before closing punctuation. A hyphen allows a break before a letter but not before
// a digit, so "-5" stays whole.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ') return false;
    if (before == U' ') return true;
    if (IsOneOf(after, kNeverStartsLine) || IsOneOf(before, kNeverEndsLine)) return false;
    return (before == U'-' && after >= U'A') || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7Fu >> length);
        int read = 1;
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        // A length of 1 is a stray continuation byte. A sequence that is cut short stops before
        // the byte that broke it, which is then read as a new lead.
        characters += length == 0 || (length >= 2 && length <= 4 && read == length) ? character : U'\uFFFD';
    }
    return characters;
}

std::vector<TextLine> BreakLines(std::u32string_view text, std::span<const float> advances, float width) {
    std::vector<TextLine> lines;
    size_t begin = 0, lastChance = 0;
    float used = 0;
    const auto measure = [&](size_t end) {
        return std::accumulate(advances.data() + begin, advances.data() + end, 0.0f);
    };
    const auto endLine = [&](size_t end, size_t next, bool breaksWord) {
        while (end > begin && text[end - 1] == U' ') --end;
        lines.push_back({begin, end, measure(end), breaksWord});
        begin = next;
    };

    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') {
            endLine(i, i + 1, false);
            used = 0;
            continue;
        }
        if (i > begin && MayBreakBetween(text[i - 1], text[i])) lastChance = i;
        // Spaces may hang over the width, as endLine trims them. Asking for i > begin gives a line
        // at least one character, however narrow the width.
        if (i > begin && text[i] != U' ' && used + advances[i] > width) {
            const bool inWord = lastChance <= begin;
            const size_t at = inWord ? i : lastChance;
            endLine(at, at, inWord);
            // The characters since the break move to the new line. With advances of 1 and a width
            // of 5, "ab cdef" overflows at 'e': "ab" ends, and "cd" is carried over with a width
            // of 2.
            used = measure(i);
        }
        used += advances[i];
    }
    endLine(text.size(), text.size(), false);
    return lines;
}

}  // namespace Engine
