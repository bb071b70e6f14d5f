/*
 * Breaks short texts at a given width and joins the lines, with marks between them, into one
 * string to compare.
 */
#include "Engine/Render/LineBreaking.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(LineBreakingTest, BreaksWhereEachLanguageAllows) {
    // Every character is one wide; '|' marks a break and '!' one inside a word.
    const struct {
        const char* text;
        float width;
        std::u32string lines;
    } cases[] = {
        {"", 5, U""},
        {"a tiny  town", 6, U"a tiny|town"},
        {"one\n\ntwo", 9, U"one||two"},
        {"thumb-sized", 8, U"thumb-|sized"},
        {"a dragonfly", 6, U"a|dragon!fly"},
        {"작은 사람들", 4, U"작은|사람들"},
        {"小人们来了", 3, U"小人们|来了"},
        {"你好啊。再见", 3, U"你好|啊。再|见"},
        {"他说「好」", 3, U"他说|「好」"},
        {"获得1250金币", 5, U"获得|1250金|币"},
        {"a\xE4\xBD b\x80", 9, U"a\uFFFD b\uFFFD"},
    };
    // A full stop may not begin a line, so the character before it moves down too, and an opening
    // bracket may not end one. 1250 stays whole: with the two characters before it, it would be 6
    // wide and the line holds 5.
    for (const auto& [text, width, expected] : cases) {
        const std::u32string characters = DecodeUtf8(text);
        std::u32string lines;
        for (const TextLine& line : BreakLines(characters, std::vector<float>(characters.size(), 1), width)) {
            lines += characters.substr(line.begin, line.end - line.begin) + (line.breaksWord ? U'!' : U'|');
        }
        // Drops the mark after the last line. Empty text must give one line as well, or there
        // would be nothing to pop.
        lines.pop_back();
        EXPECT_EQ(lines, expected) << text;
    }
}

}  // namespace
}  // namespace Engine
