// The engine's log. Lines go to the platform's sink, or to standard error while there is no runtime.
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace Engine {

enum class LogLevel { Info, Error };

void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// For a broken promise between code and shipped content, never for anything a player can cause: says why and aborts.
[[noreturn]] void Panic(std::string_view why);

}  // namespace Engine
