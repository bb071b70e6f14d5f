/*
 * Reads the game's configuration and lets a server's copy change it. Load takes the scene's
 * settings; Awake replaces them with the local text's, then starts a coroutine that lays the
 * server's fields on top. Both go through SetNewConfig, which decides what a new configuration may
 * not change. ReadFields is the one list of keys for all three readers, so a field added there is
 * read from each source.
 */
#include "Framework/Launch/Config.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Platform/Web.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Settings.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/Tools/VnApplication.h"
#include "Framework/Tools/VnDebug.h"

namespace Framework {
namespace {

constexpr float kFrameTimeSmoothing = 0.1f;
constexpr int kLabelWidth = 300;
constexpr int kLabelFromRight = 350;
constexpr int kLabelHeightPercent = 4;

// Calls `read(key, field)` for each field; for an enum `read(key, number, last)`, with the number of its last value.
void ReadFields(GameConfig& config, auto&& read) {
    // The enum passes through an int, so a reader that leaves the number alone leaves the enum as
    // it was.
    const auto readEnum = [&read]<class Enum>(const char* key, Enum& field, Enum last) {
        int number = static_cast<int>(field);
        read(key, number, static_cast<int>(last));
        field = static_cast<Enum>(number);
    };
    readEnum("CodeRoot", config.CodeRoot, AssetLoadPath::StreamingAsset);
    readEnum("SQLRoot", config.SQLRoot, AssetLoadPath::StreamingAsset);
    readEnum("ArtRoot", config.ArtRoot, AssetLoadPath::StreamingAsset);
    read("CustomArtRoot", config.CustomArtRoot);
    readEnum("CodeRunMode", config.CodeRunMode, HotfixCodeRunMode::ByReflection);
    read("FileServerUrl", config.FileServerUrl);
    read("IsHotfix", config.IsHotfix);
    read("GateServerIp", config.GateServerIp);
    read("Port", config.Port);
    read("IsNeedNet", config.IsNeedNet);
}

// A number that the field cannot hold is refused as one of the wrong type is, never cut down to another.
bool Assign(const Value& value, int& field) {
    const std::optional<int> number = value.ToInt();
    if (number) field = *number;
    return number.has_value();
}

bool Assign(const Value& value, bool& field) {
    field = value.AsBool();
    return value.IsBool();
}

bool Assign(const Value& value, std::string& field) {
    field = value.AsString();
    return value.IsString();
}

}  // namespace

// One field that does not fit refuses the whole text, while a null one keeps GameConfig's default.
std::optional<GameConfig> GameConfig::Parse(std::string_view text) {
    const auto json = Value::Parse(text);
    if (!json || !json->IsMap()) return std::nullopt;
    GameConfig config;
    bool fits = true;
    // A root or a mode that names none is refused as the server's copy refuses it.
    ReadFields(config, [&](const char* key, auto& field, auto... last) {
        const Value& value = (*json)[key];
        if (value.IsNull()) return;
        bool read = Assign(value, field);
        // Only the enums pass a last value: -1 is refused for ArtRoot, while for Port the type
        // alone counts.
        if constexpr (sizeof...(last) > 0) read = read && field >= 0 && ((field <= last) && ...);
        if (!read) fits = false;
    });
    return fits ? std::optional(config) : std::nullopt;
}

// More lenient than Parse: a field that does not fit is logged and keeps base's value, while the
// others are still taken. Only a text that is no JSON map gives nothing.
std::optional<GameConfig> GameConfig::ParseOver(std::string_view text, const GameConfig& base) {
    const auto json = Value::Parse(text);
    if (!json || !json->IsMap()) return std::nullopt;
    GameConfig config = base;
    ReadFields(config, [&](const char* key, auto& field, auto... last) {
        const Value& value = (*json)[key];
        if (value.IsNull()) return;
        // A copy takes the value first, because Assign writes a bool or a string even when the
        // type is wrong.
        auto taken = field;
        bool fits = Assign(value, taken);
        if constexpr (sizeof...(last) > 0) fits = fits && taken >= 0 && ((taken <= last) && ...);
        if (fits) {
            field = std::move(taken);
        } else {
            LogError("The configuration's {} of {} is not used; {} stays", key, value.Dump(), Value(field).Dump());
        }
    });
    return config;
}

// CustomArtRoot and IsNeedNet keep their present values whatever the new configuration says, but
// outside the editor IsHotfix and IsNeedNet are forced on. The qualified assignment replaces only
// the GameConfig part of this object.
void Config::SetNewConfig(const GameConfig& newConfig) {
    GameConfig merged = newConfig;
    merged.CustomArtRoot = CustomArtRoot;
    merged.IsNeedNet = IsNeedNet;
    if (!VnApplication::IsEditor()) merged.IsHotfix = merged.IsNeedNet = true;
    GameConfig::operator=(std::move(merged));
}

void Config::UseServerConfig(Action callback) {
    IEnumeratorTool::StartCoroutine(this, UpdateServerConfig(std::move(callback)));
}

void Config::Load(Settings& settings) {
    ReadFields(*this, [&settings](const char* key, auto& field, auto...) { settings.Read(key, field); });
    settings.Read("IsDebugInterpreter", IsDebugInterpreter);
    if (std::string name; settings.Read("localConfig", name)) {
        const auto asset = Resources::Load<TextAsset>(name);
        if (settings.Expect("localConfig", asset != nullptr, "names no text asset")) localConfig = asset->text;
    }
}

void Config::Awake() {
    const Vec2 screen = GetPlatform().screenSize;
    const int height = static_cast<int>(screen.y) * kLabelHeightPercent / 100;
    // On a screen of 1920 by 1080 the label starts at 1570 and is 300 wide, which leaves 50 to the
    // right edge; its height is 43.
    frameRateLabel = {static_cast<int>(screen.x) - kLabelFromRight, 0, kLabelWidth, height, height, {1, 0, 0, 1}};

    // The local text goes first, as it may set the FileServerUrl that the fetch reads.
    if (localConfig) {
        if (const auto local = GameConfig::Parse(*localConfig)) {
            SetNewConfig(*local);
        } else {
            LogError("The local configuration is malformed");
        }
    }
    UseServerConfig(nullptr);
}

// Each frame moves the average a tenth of the way: from 0.016, a frame of 0.036 gives 0.018.
void Config::Update() { deltaTime += (DeltaTime() - deltaTime) * kFrameTimeSmoothing; }

// With no address, no reply, an error or an empty body the configuration stays and the callback
// still runs. A malformed body ends the routine before the callback.
Routine Config::UpdateServerConfig(Action callback) {
    if (!FileServerUrl.empty()) {
        const std::string url = VnApplication::DataPath(FileServerUrl, "GameConfig.json");
        Log("{}", url);
        Web* web = GetPlatform().web;
        const std::shared_ptr<const WebReply> reply = web ? web->Get(url) : nullptr;
        while (reply && !reply->done) co_await NextFrame();

        if (!reply || !reply->error.empty()) {
            VnDebug::LogError("Game配置无法更新,使用本地");
        } else if (!reply->body.empty()) {
            // The base is the configuration as it stands when the reply has come, so what the
            // server does not set keeps its value.
            const auto fetched = GameConfig::ParseOver(reply->body, *this);
            if (!fetched) {
                LogError("The configuration at {} is malformed", url);
                co_return;
            }
            VnDebug::Log("使用服务器配置:\n" + reply->body);
            SetNewConfig(*fetched);
        }
    }
    if (callback) callback();
}

}  // namespace Framework
