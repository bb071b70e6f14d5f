#include "Game/Data/Storage.h"

#include <filesystem>

#include "Engine/Assets/Resources.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Platform.h"

namespace Game {

using Engine::Runtime;
using Engine::Serializer;
using Engine::Value;

namespace {

// A path that cannot be examined counts as taken: only what is known to be absent may be written to.
bool IsAbsent(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::not_found;
}

void SetAside(const std::string& path, const std::string& why) {
    constexpr int kMostSetAside = 10000;
    std::error_code error = std::make_error_code(std::errc::file_exists);
    for (int number = 1; number <= kMostSetAside; ++number) {
        const std::string aside = fmt::format("{}.rejected-{}", path, number);
        if (!IsAbsent(aside)) continue;
        std::filesystem::rename(path, aside, error);
        if (error) break;
        Engine::LogError("The save {} cannot be used ({}). It was moved to {}", path, why, aside);
        return;
    }
    Runtime::Current().Fail(
        fmt::format("The save {} cannot be used ({}) and cannot be moved aside: {}", path, why, error.message()));
}

}  // namespace

void Describe(Serializer& field, CoinType& coin) {
    constexpr int kHighestLevel = 1'000'000;
    field("number", coin.number);
    field("level", coin.level, {0, kHighestLevel});
    if (field.IsReading()) coin = coin.Normalised();
}

Value LoadAsset(const std::string& name) {
    const auto asset = Engine::Resources::Load<Engine::TextAsset>(name);
    std::optional<Value> json = asset ? Value::Parse(asset->text) : std::nullopt;
    if (!json) Engine::Panic("The package lacks the data asset " + name);
    return std::move(*json);
}

std::string SavePath(const char* fileName) {
    return (std::filesystem::path(Engine::GetPlatform().dataFolder) / fileName).string();
}

void ReadSave(const std::string& path, const std::function<void(const Value&)>& take) {
    if (IsAbsent(path)) return;
    std::string error;
    // A late save holds some hundred kilobytes.
    constexpr std::size_t kMostSaveBytes = 64 << 20;
    const std::optional<std::string> text = Engine::Files::Read(path, &error, kMostSaveBytes);
    if (!text) return Runtime::Current().Fail("Cannot read the save " + error);

    const std::optional<Value> json = Value::Parse(*text, &error);
    if (!json) return SetAside(path, error);
    try {
        take(*json);
    } catch (const Serializer::Error& refusal) {
        SetAside(path, refusal.what());
    }
}

bool WriteSave(const std::string& path, const std::string& text) {
    // A failed run may hold a new game in place of a save that it could not read.
    std::string error = Runtime::Current().Failure();
    if (error.empty()) {
        Engine::Log("Saving game settings to {}", path);
        if (Engine::Files::Write(path, text, &error)) return true;
    }
    Engine::LogError("The game was not saved to {}: {}", path, error);
    return false;
}

void Require(bool condition, const char* problem) {
    if (!condition) throw Serializer::Error(problem);
}

}  // namespace Game
