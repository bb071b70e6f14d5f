#include "Engine/Core/Value.h"

#include <gtest/gtest.h>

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

// A hostile save may hold a long list of records, or a record of many keys; `build/benchmarks` measures how long they
// take. Here: that they are read whole, in order, and a key that comes twice keeps its last value.
TEST(Value, ReadsLongListsAndRecordsOfManyKeysWhole) {
    constexpr int kCount = 50000;
    std::string list = "[";
    std::string record = "{";
    for (int item = 0; item < kCount; ++item) {
        list += R"({"a": )" + std::to_string(item) + "},";
        record += "\"k" + std::to_string(item % (kCount / 2)) + "\": " + std::to_string(item) + ",";
    }
    list.back() = ']';
    record.back() = '}';

    const std::optional<Value> items = Value::Parse(list);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->Items().size(), std::size_t{kCount});
    EXPECT_EQ(items->Items().back().Find("a")->AsInt(), kCount - 1);

    const std::optional<Value> keys = Value::Parse(record);
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->Find("k0")->AsInt(), kCount / 2) << "the last of two";
    EXPECT_EQ(keys->Find("k24999")->AsInt(), kCount - 1);
    EXPECT_EQ(keys->Dump().substr(0, 6), R"({"k0":)") << "in the order written";
}

}  // namespace
}  // namespace Engine
