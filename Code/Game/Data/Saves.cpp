#include "Game/Data/Saves.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <utility>

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Value.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Storage.h"

namespace Game {

using Engine::Runtime;
using Engine::Value;

namespace {

constexpr const char* kPrevious = ".previous";
// A late save holds some hundred kilobytes.
constexpr std::size_t kMostSaveBytes = 64 << 20;

// How long the player lets the game rest after a spend before it is saved, and the longest that a change waits.
constexpr float kQuietSeconds = 1.5f;
constexpr float kMostUnsavedSeconds = 30;

struct SaveState {
    bool chosen = false;
    bool newGame = false;       // the last save, the first of its game, was cut short
    bool fromPrevious = false;  // the last save was cut short, and the game goes on from the one before it
    bool pairWhole = true;      // the files in place hold one moment, which the next save keeps as the previous
    std::int64_t stamp = 0;     // the highest stamp seen
    bool failing = false;
    Engine::Event<bool> troubleChanged;

    bool changed = false, spent = false;
    float unsavedSeconds = 0, quietSeconds = 0;
    int incomeScopes = 0;
};

SaveState& State() { return Engine::Service<SaveState>(); }

// What a start finds of one file. An absent file beside a present one is as old as saves without stamps.
struct Found {
    bool present = false;
    bool readable = false;
    std::int64_t stamp = 0;
};

bool IsAbsent(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::not_found;
}

Found Look(const std::string& path) {
    if (IsAbsent(path)) return {};
    const std::optional<std::string> text = Engine::Files::Read(path, nullptr, kMostSaveBytes);
    const std::optional<Value> json = text ? Value::Parse(*text) : std::nullopt;
    if (!json || !json->IsMap()) return {.present = true};
    const Value* stamp = json->Find("SaveStamp");
    return {.present = true, .readable = true, .stamp = stamp ? stamp->AsInt64(0) : 0};
}

bool IsWhole(const Found& game, const Found& cards) {
    if (!game.present && !cards.present) return true;
    const bool readable = (game.readable || !game.present) && (cards.readable || !cards.present);
    return readable && game.stamp == cards.stamp;
}

void Choose(SaveState& state) {
    state.chosen = true;
    const Found game = Look(SavePath(DataAsset::kFileName));
    const Found cards = Look(SavePath(CardsData::kFileName));
    const Found previousGame = Look(SavePath(DataAsset::kFileName) + kPrevious);
    const Found previousCards = Look(SavePath(CardsData::kFileName) + kPrevious);
    state.stamp = std::max({game.stamp, cards.stamp, previousGame.stamp, previousCards.stamp});

    const bool damaged = (game.present && !game.readable) || (cards.present && !cards.readable);
    const bool previousWhole = IsWhole(previousGame, previousCards);
    if (damaged) {
        // The loader deals with a damaged file; a whole previous pair is kept for the next time.
        state.pairWhole = !(previousWhole && previousGame.present);
    } else if (IsWhole(game, cards)) {
        state.pairWhole = true;
    } else if (previousWhole) {
        state.pairWhole = false;
        state.newGame = !previousGame.present;
        state.fromPrevious = previousGame.present;
        Engine::Log("The last save was cut short between its two files. The game goes on from {}",
                    state.newGame ? "the start" : "the save before it");
    } else {
        Engine::LogError("The two saves are of different moments, and there is no whole pair before them");
    }
}

// The file as it is now becomes the previous one, which a later Write leaves alone.
bool KeepPrevious(const std::string& path) {
    std::string error;
    const std::string previous = path + kPrevious;
    if (IsAbsent(path) ? Engine::Files::Remove(previous, &error) : Engine::Files::Keep(path, previous, &error)) {
        return true;
    }
    Engine::LogError("The game was not saved: the save before cannot be kept: {}", error);
    return false;
}

bool WritePair(SaveState& state) {
    DataAsset& data = DataAsset::Instance();
    CardsData& cards = CardsData::Instance();
    if (const std::string& failure = Runtime::Current().Failure(); !failure.empty()) {
        // A failed run may hold a new game in place of a save that it could not read.
        Engine::LogError("The game was not saved: {}", failure);
        return false;
    }
    const std::string game = SavePath(DataAsset::kFileName);
    const std::string collections = SavePath(CardsData::kFileName);
    if (state.pairWhole && !(KeepPrevious(game) && KeepPrevious(collections))) return false;

    data.SaveStamp = cards.SaveStamp = ++state.stamp;
    if (!data.SaveToJSON(game)) return false;
    state.pairWhole = false;
    if (!cards.SaveToJSON(collections)) return false;
    state.pairWhole = true;
    state.fromPrevious = state.newGame = false;
    return true;
}

}  // namespace

std::optional<std::string> PathToLoad(const char* fileName) {
    SaveState& state = State();
    if (!state.chosen) Choose(state);
    if (state.newGame) return std::nullopt;
    return SavePath(fileName) + (state.fromPrevious ? kPrevious : "");
}

bool SaveGame() {
    SaveState& state = State();
    const bool saved = WritePair(state);
    if (std::exchange(state.failing, !saved) != state.failing) state.troubleChanged.Invoke(state.failing);
    // Tried again at the next mark, or after another half minute.
    state.spent = false;
    state.unsavedSeconds = state.quietSeconds = 0;
    state.changed = !saved;
    return saved;
}

bool SaveFailing() { return State().failing; }

Engine::Event<bool>& SaveTroubleChanged() { return State().troubleChanged; }

void MarkChanged() { State().changed = true; }

void MarkSpentOrGranted() {
    SaveState& state = State();
    state.changed = state.spent = true;
    state.quietSeconds = 0;
}

void SaveWhenDue(float seconds) {
    SaveState& state = State();
    if (!state.changed) return;
    state.unsavedSeconds += seconds;
    if (state.spent) state.quietSeconds += seconds;
    if ((state.spent && state.quietSeconds >= kQuietSeconds) || state.unsavedSeconds >= kMostUnsavedSeconds) SaveGame();
}

IncomeScope::IncomeScope() { ++State().incomeScopes; }

IncomeScope::~IncomeScope() { --State().incomeScopes; }

void WatchCurrencyMessages() {
    Framework::UIManager::Inst().Watch([](Framework::WinEnum window, const Framework::UIMessageData& message) {
        using enum Framework::MainUIMsgEnum;
        if (window != Framework::Win_Game) return;
        switch (message.Name) {
            case Msg_Coin:
            case Msg_Heart:
            case Msg_Diamond:
            case Msg_Population: State().incomeScopes > 0 ? MarkChanged() : MarkSpentOrGranted(); break;
            case Msg_SecCoin: MarkChanged(); break;
            default: break;
        }
    });
}

}  // namespace Game
