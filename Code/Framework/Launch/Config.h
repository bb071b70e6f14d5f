// Where code, database and art are loaded from. The local configuration is applied at once; the server's copy
// overrides most of it when it arrives.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Behaviour.h"
#include "Framework/Basics.h"

namespace Framework {

enum class AssetLoadPath { Editor = 0, Persistent = 1, StreamingAsset = 2 };

enum class HotfixCodeRunMode { ByInterpreter = 0, ByReflection = 1 };

// The local configuration text and "GameConfig.json", whose keys are these names.
struct GameConfig {
    // Nothing unless the text is a JSON object whose known keys have values of their types.
    static std::optional<GameConfig> Parse(std::string_view text);
    // The text's values in place of those of `base`. Nothing unless it is a JSON object; a value of the wrong type or
    // outside its enum is left out, with a logged error, and the one of `base` stays.
    static std::optional<GameConfig> ParseOver(std::string_view text, const GameConfig& base);

    AssetLoadPath CodeRoot = AssetLoadPath::Editor;
    AssetLoadPath SQLRoot = AssetLoadPath::Editor;
    AssetLoadPath ArtRoot = AssetLoadPath::Editor;
    std::string CustomArtRoot;
    HotfixCodeRunMode CodeRunMode = HotfixCodeRunMode::ByInterpreter;
    std::string FileServerUrl;  // empty: there is no server to ask
    bool IsHotfix = false;
    std::string GateServerIp;
    int Port = 0;
    bool IsNeedNet = false;
};

class Config : public Behaviour, public GameConfig {
public:
    // The frame-rate label is laid out but not drawn.
    struct Label {
        int x = 0, y = 0, width = 0, height = 0;
        int fontSize = 0;
        Color color;
    };

    // Takes everything but `CustomArtRoot` and `IsNeedNet`.
    void SetNewConfig(const GameConfig& newConfig);
    void UseServerConfig(Action callback);
    void Load(Settings& settings) override;

    bool IsDebugInterpreter = false;
    std::optional<std::string> localConfig;  // the text; a template names its asset
    float deltaTime = 0;                     // the frame time, smoothed
    Label frameRateLabel;

private:
    void Awake() override;
    void Update() override;
    Routine UpdateServerConfig(Action callback);
};

}  // namespace Framework
