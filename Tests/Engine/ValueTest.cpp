#include "Engine/Core/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace Engine {
namespace {

TEST(Value, KeepsOrderAndNumbers) {
    const std::string text = R"({"z":[1,2.5,true,null],"a":{"stamp":9007199254740993},"t":"é\n"})";
    EXPECT_EQ(Value::Parse(text)->Dump(), text);
    EXPECT_EQ(Value(1.1f).Dump(), "1.1");
    for (const float number : {0.1f, 999.99994f, 1e-38f, 3.4028235e38f, 7.038531e-26f}) {
        EXPECT_EQ(Value::Parse(Value(number).Dump())->AsFloat(), number);
    }
    EXPECT_EQ(Value::Parse("1e300")->AsInt(-1), -1);
}

TEST(Value, RefusesWhatIsNotJson) {
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string(100000, '[')}) {
        std::string error;
        EXPECT_FALSE(Value::Parse(text, &error));
        EXPECT_NE(error, "");
    }
}

TEST(Value, RefusesOnlyNestingPastItsLimitWhereverTheBracketsAre) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Value::Parse(nested(200)));
    EXPECT_FALSE(Value::Parse(nested(201)));
    EXPECT_TRUE(Value::Parse(R"({"a": ")" + std::string(1000, '[') + R"(\"[", "b": [[]]})")) << "in a text";
}

// A hostile save may hold a long list of records, or a record of many keys: reading it takes time in step with its
// length, however long it is.
TEST(Value, ReadsLongListsAndRecordsInTimeInStepWithTheirLength) {
    const auto seconds = [](const std::string& text) {
        std::vector<double> rounds;
        for (int round = 0; round < 3; ++round) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_TRUE(Value::Parse(text));
            rounds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::ranges::sort(rounds);
        return rounds[1];
    };
    const auto list = [](int count) {
        std::string text = "[";
        for (int item = 0; item < count; ++item) text += R"({"a": 1, "b": 2},)";
        text.back() = ']';
        return text;
    };
    const auto record = [](int count) {
        std::string text = "{";
        for (int key = 0; key < count; ++key) text += "\"k" + std::to_string(key) + "\": 1,";
        text.back() = '}';
        return text;
    };
    // Eight times as long takes eight times as long; a pass over what came before for each item would take 64 times.
    EXPECT_LT(seconds(list(80000)), 24 * seconds(list(10000)));
    EXPECT_LT(seconds(record(80000)), 24 * seconds(record(10000)));
}

}  // namespace
}  // namespace Engine
