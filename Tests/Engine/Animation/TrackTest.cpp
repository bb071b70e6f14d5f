/*
 * Parses tracks from JSON and compares their values at given times, then checks that malformed
 * ones throw.
 */
#include "Engine/Animation/Track.h"

#include <gtest/gtest.h>

#include "Engine/Core/Value.h"

namespace Engine {
namespace {

TEST(Track, FollowsItsKeys) {
    // With no ease named, a quarter of the way gives 3/16 - 2/64 = 0.15625, which is 5 of 32. An
    // ease written on a key shapes the stretch leading up to it: inQuad halfway to 8 gives 8 *
    // 0.25 = 2, and after that key linear gives 4. With every at 2, time 4.5 reads as 0.5.
    const struct {
        const char* keys;
        float time, expected;
    } cases[] = {
        {R"(4)", 9, 4},
        {R"({"1": 2, "3": 6})", 0, 2},
        {R"({"1": 2, "3": 6})", 5, 6},
        {R"({"0": 0, "1": 32})", 0.25f, 5},
        {R"({"2": 8, "ease": "linear", "0": 0})", 0.5f, 2},
        {R"({"ease": "linear", "0": 0, "1": "8 inQuad", "2": 0})", 0.5f, 2},
        {R"({"ease": "linear", "0": 0, "1": "8 inQuad", "2": 0})", 1.5f, 4},
        {R"({"0": 0, "1": "8 step"})", 0.99f, 0},
        {R"({"ease": "linear", "every": 2, "0": 0, "1": 8})", 4.5f, 4},
    };
    for (const auto& [keys, time, expected] : cases) {
        EXPECT_FLOAT_EQ(Track("a.x", *Value::Parse(keys)).NumberAt(time), expected) << keys << " at " << time;
    }
}

TEST(Track, RejectsWhatItCannotRead) {
    // The name needs a dot and a known property, and active takes true or false but no number.
    const std::pair<const char*, const char*> cases[] = {
        {"a.size", "1"},          {"x", "1"},          {"a.x", "{}"},           {"a.x", R"({"soon": 1})"},
        {"a.x", R"("1 wobble")"}, {"a.x", R"("far")"}, {"a.color", R"("red")"}, {"a.active", "1"}};
    for (const auto& [name, keys] : cases) {
        EXPECT_THROW(Track(name, *Value::Parse(keys)), std::invalid_argument) << name << ": " << keys;
    }
}

}  // namespace
}  // namespace Engine
