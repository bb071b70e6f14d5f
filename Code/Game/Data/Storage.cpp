#include "Game/Data/Storage.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>

#include "Engine/Assets/Resources.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Platform.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/SaveReport.h"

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

// What this run must not write over.
struct Untouchable {
    bool saves = false;
};

void KeepUntouched(const std::string& why) {
    Engine::Service<Untouchable>().saves = true;
    Runtime::Current().Fail(why);
}

constexpr int kMostSetAside = 10000;

// The first free NAME.rejected-N, or empty.
std::string FreeAside(const std::string& path) {
    for (int number = 1; number <= kMostSetAside; ++number) {
        std::string aside = fmt::format("{}.rejected-{}", path, number);
        if (IsAbsent(aside)) return aside;
    }
    return "";
}

}  // namespace

bool SetAside(const std::string& path, const std::string& why, Engine::LogLevel level) {
    // A failed run leaves every file where it is, for a game that can use it.
    if (!Runtime::Current().Failure().empty()) return false;
    std::error_code error = std::make_error_code(std::errc::file_exists);
    if (const std::string aside = FreeAside(path); !aside.empty()) {
        std::filesystem::rename(path, aside, error);
        if (!error) {
            Engine::WriteLog(level,
                             fmt::format("The save {} cannot be used ({}). It was moved to {}", path, why, aside));
            return true;
        }
    }
    KeepUntouched(
        fmt::format("The save {} cannot be used ({}) and cannot be moved aside: {}", path, why, error.message()));
    return false;
}

namespace {

// The file stays, and is replaced by its mended form at the next save.
void CopyAside(const std::string& path, const std::string& text, const Serializer::Repairs& repairs) {
    if (!Runtime::Current().Failure().empty()) return;
    constexpr std::size_t kMostNamed = 5;
    std::string what =
        fmt::format("{}", fmt::join(repairs.begin(), repairs.begin() + std::min(repairs.size(), kMostNamed), "; "));
    if (repairs.size() > kMostNamed) what += fmt::format("; and {} more", repairs.size() - kMostNamed);
    std::string error = "no free name";
    const std::string aside = FreeAside(path);
    if (!aside.empty() && Engine::Files::Write(aside, text, &error)) {
        Engine::LogError("The save {} was mended ({}). The original was copied to {}", path, what, aside);
    } else {
        Engine::LogError("The save {} was mended ({}). The original could not be copied aside: {}", path, what, error);
    }
    LoadedSaves().repaired = true;
}

}  // namespace

void Describe(Serializer& field, CoinType& coin) {
    constexpr int kHighestLevel = 1'000'000;
    // Amounts, prices and rates alike are never below nothing: a debt would be paid out, a price would pay.
    field("number", coin.number, Engine::Range::AtLeast(0));
    field("level", coin.level, {0, kHighestLevel});
    if (field.IsReading()) coin = coin.Normalised();
}

Value LoadAsset(const std::string& name) {
    const auto asset = Engine::Resources::Load<Engine::TextAsset>(name);
    std::optional<Value> json = asset ? Value::Parse(asset->text) : std::nullopt;
    if (!json) Engine::Stop("The package lacks the data asset " + name);
    return std::move(*json);
}

std::string SavePath(const char* fileName) {
    return (std::filesystem::path(Engine::GetPlatform().dataFolder) / fileName).string();
}

void ReadSave(const std::string& path, const std::function<void(const Value&, Serializer::Repairs&)>& take) {
    if (IsAbsent(path)) return;
    std::string error;
    // A late save holds some hundred kilobytes.
    constexpr std::size_t kMostSaveBytes = 64 << 20;
    const std::optional<std::string> text = Engine::Files::Read(path, &error, kMostSaveBytes);
    if (!text) return KeepUntouched("Cannot read the save " + error);

    const std::optional<Value> json = Value::Parse(*text, &error);
    // Without its Game-data a game begins afresh; without its Card-data, beside a Game-data that is kept, only the
    // purchases and collections take their defaults, which is told as a mended save.
    const auto refuse = [&path](const std::string& why) {
        if (!SetAside(path, why)) return;
        const bool progressLost = std::filesystem::path(path).filename() == DataAsset::kFileName;
        (progressLost ? LoadedSaves().restarted : LoadedSaves().repaired) = true;
    };
    if (!json) return refuse(error);
    if (!json->IsMap()) return refuse("it is not a record");
    Serializer::Repairs repairs;
    try {
        take(*json, repairs);
    } catch (const NewerSave& newer) {
        return KeepUntouched(
            fmt::format("The save {} {}. It was left as it is; please use the newer game", path, newer.what()));
    } catch (const Serializer::Error& refusal) {
        return refuse(refusal.what());
    }
    if (!repairs.empty()) CopyAside(path, *text, repairs);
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

bool SavesMayBeWritten() { return !Engine::Service<Untouchable>().saves; }

void Require(bool condition, const char* problem) {
    if (!condition) throw Serializer::Error(problem);
}

bool Check(bool condition, const char* problem, Serializer::Repairs& repairs) {
    if (!condition) repairs.emplace_back(problem);
    return condition;
}

SaveReport& LoadedSaves() { return Engine::Service<SaveReport>(); }

}  // namespace Game
