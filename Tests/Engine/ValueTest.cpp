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

}  // namespace
}  // namespace Engine
