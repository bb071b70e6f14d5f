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

    // For the playtest driver: opens the gate for the rest of the run, also before there is a logging object.
    static void KeepOpen();

    void Load(Settings& settings) override;

    bool IsLog = false;

private:
    static bool IsOpen();
    void Awake() override { Update(); }
    void Update() override;
};

}  // namespace Framework
