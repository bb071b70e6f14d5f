/*
 * Writes finished log lines, with the error prefix only on standard error since the sink receives
 * the level itself; Panic bypasses the sink and aborts.
 */
#include "Engine/Core/Log.h"

#include <cstdio>
#include <cstdlib>

#include "Engine/Platform/Platform.h"
#include "Engine/Runtime.h"

namespace Engine {

void WriteLog(LogLevel level, std::string_view line) {
    if (Runtime::Exists() && GetPlatform().log) {
        GetPlatform().log(level, line);
    } else {
        fmt::print(stderr, "{}{}\n", level == LogLevel::Error ? "error: " : "", line);
    }
}

void Panic(std::string_view why) {
    fmt::print(stderr, "fatal: {}\n", why);
    std::abort();
}

}  // namespace Engine
