// What the data assets share: reading a shipped asset, and reading, checking and writing a save file.
// Only the sources of this folder include it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Serializer.h"
#include "Engine/Runtime.h"
#include "Game/Data/CoinType.h"

namespace Game {

// Counts and timers index nothing. They only have to leave room for the game's int arithmetic.
inline constexpr Engine::Range kAmount{-2e9, 2e9};
inline constexpr Engine::Range kCount{0, 2e9};

constexpr Engine::Range IndexOf(int count) { return {0, count - 1}; }

// A save's number, which both files of one save carry.
inline constexpr Engine::Range kSaveStamps{0, 1e15};

// The one live instance of a data asset. It ends with the runtime, and keeps its address when it is replaced.
template <class T>
class Live {
public:
    template <class Load>
    static T& Get(Load load) {
        std::optional<T>& instance = Engine::Service<Live>().instance_;
        if (!instance) instance = load();
        return *instance;
    }

    static void Set(const T& content) { Engine::Service<Live>().instance_ = content; }

private:
    std::optional<T> instance_;
};

void Describe(Engine::Serializer& field, CoinType& coin);

// The JSON of a built-in asset, which the package must have.
Engine::Value LoadAsset(const std::string& name);

template <class T>
T ReadAsset(const std::string& name) {
    return Engine::Serializer::Read<T>(LoadAsset(name));
}

std::string SavePath(const char* fileName);

// Where the live instance is read from: the save, or the one before it when the last save was cut short between its two
// files. None for a new game. Both files are read from the same save (Saves.cpp).
std::optional<std::string> PathToLoad(const char* fileName);

// Hands the JSON of the file, if there is one, to `take`. A file that is no JSON, or that `take` refuses by throwing
// Serializer::Error, is moved aside. The run fails when the file cannot be read, or cannot be moved out of harm's way.
void ReadSave(const std::string& path, const std::function<void(const Engine::Value&)>& take);

bool WriteSave(const std::string& path, const std::string& text);

// The save at `path`, or the default asset when there is no usable one. `complete(save, defaults)` fills in what the
// file lacks and checks what the ranges of single fields cannot.
template <class T>
T LoadSave(const std::string& path, const std::string& defaultAsset, void (*complete)(T&, const T&)) {
    T result = ReadAsset<T>(defaultAsset);
    ReadSave(path, [&](const Engine::Value& json) {
        T loaded = Engine::Serializer::Read<T>(json);
        complete(loaded, result);
        result = std::move(loaded);
    });
    return result;
}

// Refuses the save that is being loaded unless `condition` holds.
void Require(bool condition, const char* problem);

// Appends the default entries that a fixed-length list lacks.
template <class T>
void FillUp(std::vector<T>& list, const std::vector<T>& defaults) {
    for (std::size_t i = list.size(); i < defaults.size(); ++i) list.push_back(defaults[i]);
}

}  // namespace Game
