// All that the engine knows of the machine. The host fills it in; a test or the playtest driver puts in its own parts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"

namespace Engine {

class AudioOutput;
class Graphics;
class Native;
class Web;
enum class LogLevel;

enum class SystemLanguage { English, Korean, ChineseTraditional, ChineseSimplified, Other };

struct Platform {
    static constexpr int kAndroid = 11;

    int kind = kAndroid;
    std::string productName = "Thimble Isles";
    std::string packageFolder;  // read-only: what the packer made
    std::string dataFolder;     // writable, kept between runs
    SystemLanguage language = SystemLanguage::English;
    Vec2 screenSize{720, 1280};  // in pixels; the host keeps it current
    std::uint64_t seed = 0;
    // Saves made during play are written on a thread of their own; without it, in the frame, as a test needs them.
    bool writesInBackground = false;

    std::function<double()> wallClock = [] { return 0.0; };  // seconds since 1970-01-01 UTC
    std::function<void(const std::string& url)> openLink = [](const std::string&) {};
    std::function<void(LogLevel level, std::string_view line)> log;  // unset: standard error

    // These outlive the runtime. Without one, the game is unseen, silent, offline or without a native side.
    Graphics* graphics = nullptr;
    AudioOutput* audio = nullptr;
    Web* web = nullptr;
    Native* native = nullptr;
};

}  // namespace Engine
