// The gated log: it writes nothing unless the switch of the scene's logging object is on.
#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

#include "Engine/Scene/Behaviour.h"
#include "Framework/Basics.h"

namespace Framework {

class VnDebug : public Behaviour {
public:
    static void Log(std::string_view message);
    static void Log(std::string_view message, std::string_view color);
    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        if (IsOpen()) Log(fmt::format(format, std::forward<Args>(args)...));
    }
    static void LogError(std::string_view message);

    // Sets the switch with effect at once rather than from the next frame.
    void SetIsLog(bool on);
    void Load(Settings& settings) override;

    bool IsLog = false;

private:
    static bool IsOpen();
    void Awake() override { SetIsLog(IsLog); }
    void Update() override { SetIsLog(IsLog); }
};

}  // namespace Framework
