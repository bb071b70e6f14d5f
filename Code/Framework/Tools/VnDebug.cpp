/*
 * Drops or writes messages depending on a gate that is shared through a service, so the static log
 * calls need no logging object at hand. The object copies its switch into the gate on Awake and on
 * each Update.
 */
#include "Framework/Tools/VnDebug.h"

#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Settings.h"

namespace Framework {
namespace {

struct Gate {
    bool open = false;
    bool keptOpen = false;
};

}  // namespace

void VnDebug::Log(std::string_view message) {
    if (IsOpen()) WriteLog(LogLevel::Info, message);
}

void VnDebug::Log(std::string_view message, std::string_view color) {
    LogFormat("<color={0}>{1}</color>", color, message);
}

void VnDebug::LogError(std::string_view message) {
    if (IsOpen()) WriteLog(LogLevel::Error, message);
}

// This is a flag of its own because Update overwrites the other one with the switch.
void VnDebug::KeepOpen() { Service<Gate>().keptOpen = true; }

void VnDebug::Update() { Service<Gate>().open = IsLog; }

void VnDebug::Load(Settings& settings) { settings.Read("IsLog", IsLog); }

// The runtime is tested first, so a message without one is dropped before the gate is asked for.
bool VnDebug::IsOpen() { return Runtime::Exists() && (Service<Gate>().open || Service<Gate>().keptOpen); }

}  // namespace Framework
