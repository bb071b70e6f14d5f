// A fixture with a running engine and an empty scene. A test fails when it leaves a logged error untaken.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"

namespace Engine {

class EngineTest : public testing::Test {
protected:
    EngineTest() {
        platform.log = [this](LogLevel level, std::string_view line) {
            (level == LogLevel::Error ? errors_ : lines).emplace_back(line);
        };
        runtime.emplace(platform);
    }
    void TearDown() override { EXPECT_EQ(TakeErrors(), std::vector<std::string>{}); }

    void Frames(long count) {
        while (count-- > 0) runtime->Step();
    }
    void Wait(float seconds) { Frames(std::lround(seconds / kFrameSeconds)); }
    // An instance, under the scene's root, of a template written as JSON.
    static Node& Make(std::string_view json) { return Template(Value::Parse(json).value()).Instantiate(SceneRoot()); }
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

private:
    std::vector<std::string> errors_;

protected:
    std::vector<std::string> lines;
    Platform platform;
    std::optional<Runtime> runtime;
};

}  // namespace Engine
