// What the data assets share: reading a shipped asset, and reading, checking and writing a save file.
// Only the sources of this folder include it.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Serializer.h"
#include "Engine/Runtime.h"
#include "Game/Data/CoinType.h"

namespace Game {

// Counts and timers index nothing. They only have to leave room for the game's int arithmetic.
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
    static bool Loaded() { return Engine::Service<Live>().instance_.has_value(); }

private:
    std::optional<T> instance_;
};

void Describe(Engine::Serializer& field, CoinType& coin);

// The JSON of a built-in asset, which the package must have.
Engine::Value LoadAsset(const std::string& name);

// The run stops when the asset holds a value out of its range.
template <class T>
T ReadAsset(const std::string& name) {
    try {
        return Engine::Serializer::Read<T>(LoadAsset(name));
    } catch (const Engine::Serializer::Error& error) {
        Engine::Stop("The data asset " + name + " of the package is damaged: " + error.what());
    }
}

std::string SavePath(const char* fileName);

// Where the live instance is read from: the save, or the one before it when the last save was cut short between its two
// files. None for a new game. Both files are read from the same save (Saves.cpp).
std::optional<std::string> PathToLoad(const char* fileName);

// A save written by a later version of the game. It is left as it is, and the run fails.
struct NewerSave : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Hands the JSON of the file, if there is one, to `take`, which mends what it can and notes each mend in its second
// argument. A file that is no JSON record, or that `take` refuses by throwing Serializer::Error, is moved aside and a
// new game begins; a mended one is copied aside and kept. Either way the first screen tells the player. The run fails
// when the file cannot be read or is newer than this game, and from then on no file is moved and no save written.
void ReadSave(const std::string& path,
              const std::function<void(const Engine::Value&, Engine::Serializer::Repairs&)>& take);

bool WriteSave(const std::string& path, const std::string& text);

// Moves a save that this run does not use to the first free NAME.rejected-N, so that nothing writes over it, and logs
// why at `level`. False where it cannot be moved, or the run has failed: then it fails, and no save is written.
bool SetAside(const std::string& path, const std::string& why, Engine::LogLevel level = Engine::LogLevel::Error);

// Refuses a Game-data file of another version: NewerSave for a later one, Serializer::Error for an older one.
void CheckGameVersion(const Engine::Value& json);

// The save at `path`, or the default asset when there is no usable one. A key that the file lacks keeps the default's
// value. `check(json)` looks at the file before it is read; `complete(save, defaults, repairs)` fills in what the file
// lacks and mends what the ranges of single fields cannot.
template <class T>
T LoadSave(const std::string& path, const std::string& defaultAsset,
           void (*complete)(T&, const T&, Engine::Serializer::Repairs&),
           void (*check)(const Engine::Value&) = nullptr) {
    T result = ReadAsset<T>(defaultAsset);
    ReadSave(path, [&](const Engine::Value& json, Engine::Serializer::Repairs& repairs) {
        if (check) check(json);
        T loaded = result;
        Engine::Serializer::Overwrite(json, loaded, &repairs);
        complete(loaded, result, repairs);
        result = std::move(loaded);
    });
    return result;
}

// True while both saves may be written: no file that exists was left unread or refused as newer.
bool SavesMayBeWritten();

// Refuses the save that is being loaded unless `condition` holds.
void Require(bool condition, const char* problem);

// Notes `problem` unless `condition` holds; false then, and the caller mends the field.
bool Check(bool condition, const char* problem, Engine::Serializer::Repairs& repairs);

// Cuts a list down to `most` entries, noting it.
template <class T>
void CutTo(std::vector<T>& list, std::size_t most, const char* problem, Engine::Serializer::Repairs& repairs) {
    if (!Check(list.size() <= most, problem, repairs))
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(most), list.end());
}

// Appends the default entries that a fixed-length list lacks.
template <class T>
void FillUp(std::vector<T>& list, const std::vector<T>& defaults) {
    for (std::size_t i = list.size(); i < defaults.size(); ++i) list.push_back(defaults[i]);
}

}  // namespace Game
