#include "Game/Data/Saves.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Value.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Runtime.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/SaveReport.h"
#include "Game/Data/Storage.h"

namespace Game {

using Engine::Runtime;
using Engine::Value;

namespace {

constexpr const char* kPrevious = ".previous";
// More saves than a game makes: a stamp beyond it, or below 0, is damage, and counts as none.
constexpr std::int64_t kLastStamp = 1'000'000'000'000'000;
// A late save holds some hundred kilobytes.
constexpr std::size_t kMostSaveBytes = 64 << 20;

// How long the player lets the game rest after a spend before it is saved, the longest that a spend waits while others
// follow it, and the longest that a change waits.
constexpr float kQuietSeconds = 1.5f;
constexpr float kMostSpentSeconds = 2;
constexpr float kMostUnsavedSeconds = 30;

// What a save writes, made on the main thread.
struct Job {
    std::string gamePath, cardsPath;
    std::string game, cards;
    bool pairWhole = true;
};

// What came of it, with the lines for the log, which only the main thread writes.
struct Written {
    bool saved = false;
    bool pairWhole = true;
    std::vector<std::pair<Engine::LogLevel, std::string>> lines;
};

Written WriteToDisk(const Job& job);

// A thread that writes one save at a time, so that syncing the files costs no frame.
class Writer {
public:
    Writer() = default;
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    // A save under way is finished first.
    ~Writer() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    bool Busy() {
        const std::lock_guard lock(mutex_);
        return job_ || writing_;
    }
    void Start(Job job) {
        const std::lock_guard lock(mutex_);
        job_ = std::move(job);
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        changed_.notify_all();
    }
    void WaitUntilIdle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !job_ && !writing_; });
    }
    std::optional<Written> Take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(done_, std::nullopt);
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return stopping_ || job_; });
            if (!job_) return;
            const Job job = *std::exchange(job_, std::nullopt);
            writing_ = true;
            lock.unlock();
            Written written = WriteToDisk(job);
            lock.lock();
            writing_ = false;
            done_ = std::move(written);
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> job_;
    std::optional<Written> done_;
    bool writing_ = false, stopping_ = false;
    std::thread thread_;
};

struct SaveState {
    bool chosen = false;
    bool newGame = false;       // the last save, the first of its game, was cut short
    bool fromPrevious = false;  // the last save was cut short, and the game goes on from the one before it
    bool pairWhole = true;      // the files in place hold one moment, which the next save keeps as the previous
    std::int64_t stamp = 0;     // the highest stamp seen
    bool failing = false;
    Engine::Event<bool> troubleChanged;

    bool changed = false, spent = false;
    float unsavedSeconds = 0, quietSeconds = 0, spentSeconds = 0;
    int incomeScopes = 0;

    // Last, so that it finishes its save before the rest of the state ends.
    Writer writer;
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
    const std::int64_t number = stamp ? stamp->AsInt64(0) : 0;
    return {.present = true, .readable = true, .stamp = number >= 0 && number <= kLastStamp ? number : 0};
}

// A save writes Game-data first, and keeps the pair before it until Card-data is in place too. One cut short thus
// leaves Game-data newer than a Card-data of the same moment as the pair before, or, for the first save of a game, no
// Card-data and nothing before.
bool IsCutShort(const Found& game, const Found& cards, const Found& previousCards) {
    if (game.stamp <= cards.stamp) return false;
    return previousCards.present ? cards.present && cards.stamp == previousCards.stamp : !cards.present;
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
    } else if (previousWhole && IsCutShort(game, cards, previousCards)) {
        state.pairWhole = false;
        state.newGame = !previousGame.present;
        state.fromPrevious = previousGame.present;
        Engine::Log("The last save was cut short between its two files. The game goes on from {}",
                    state.newGame ? "the start" : "the save before it");
    } else {
        // No stop of a save leaves them so: a stamp was damaged, or a file replaced. Both are kept as they are, and a
        // whole previous pair stays for the next time.
        Engine::LogError(
            "The two saves carry stamps {} and {}, which no save cut short leaves. Both are used as they are",
            game.stamp, cards.stamp);
        LoadedSaves().repaired = true;
        state.pairWhole = !(previousWhole && previousGame.present);
    }
}

// The file as it is now becomes the previous one, which a later Write leaves alone.
bool KeepPrevious(const std::string& path, Written& written) {
    std::string error;
    const std::string previous = path + kPrevious;
    if (IsAbsent(path) ? Engine::Files::Remove(previous, &error) : Engine::Files::Keep(path, previous, &error)) {
        return true;
    }
    written.lines.emplace_back(Engine::LogLevel::Error,
                               "The game was not saved: the save before cannot be kept: " + error);
    return false;
}

bool WriteOne(const std::string& path, const std::string& text, Written& written) {
    written.lines.emplace_back(Engine::LogLevel::Info, "Saving game settings to " + path);
    std::string error;
    if (Engine::Files::Write(path, text, &error)) return true;
    written.lines.emplace_back(Engine::LogLevel::Error, fmt::format("The game was not saved to {}: {}", path, error));
    return false;
}

// Touches nothing but the files, so that it may run on the writer's thread.
Written WriteToDisk(const Job& job) {
    Written written{.pairWhole = job.pairWhole};
    if (written.pairWhole && !(KeepPrevious(job.gamePath, written) && KeepPrevious(job.cardsPath, written))) {
        return written;
    }
    if (!WriteOne(job.gamePath, job.game, written)) return written;
    written.pairWhole = false;
    if (!WriteOne(job.cardsPath, job.cards, written)) return written;
    written.pairWhole = written.saved = true;
    return written;
}

// Both files as they are now, under the next stamp.
std::optional<Job> Prepare(SaveState& state) {
    if (const std::string& failure = Runtime::Current().Failure(); !failure.empty()) {
        // A failed run may hold a new game in place of a save that it could not read.
        Engine::LogError("The game was not saved: {}", failure);
        return std::nullopt;
    }
    DataAsset& data = DataAsset::Instance();
    CardsData& cards = CardsData::Instance();
    data.version = DataAsset::kVersion;
    data.SaveStamp = cards.SaveStamp = ++state.stamp;
    return Job{.gamePath = SavePath(DataAsset::kFileName),
               .cardsPath = SavePath(CardsData::kFileName),
               .game = data.ToJson(),
               .cards = cards.ToJson(),
               .pairWhole = state.pairWhole};
}

// The marks are cleared when a save begins; one that fails leaves the game marked, to be tried again at the next mark
// or after another half minute.
void ClearMarks(SaveState& state) {
    state.changed = state.spent = false;
    state.unsavedSeconds = state.quietSeconds = state.spentSeconds = 0;
}

void Apply(SaveState& state, const Written& written) {
    for (const auto& [level, line] : written.lines) Engine::WriteLog(level, line);
    state.pairWhole = written.pairWhole;
    if (written.saved) state.fromPrevious = state.newGame = false;
    if (!written.saved) state.changed = true;
    if (std::exchange(state.failing, !written.saved) != state.failing) state.troubleChanged.Invoke(state.failing);
}

// What the writer has finished since last asked.
void TakeWritten(SaveState& state) {
    if (const std::optional<Written> written = state.writer.Take()) Apply(state, *written);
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
    state.writer.WaitUntilIdle();
    TakeWritten(state);
    ClearMarks(state);
    const std::optional<Job> job = Prepare(state);
    const Written written = job ? WriteToDisk(*job) : Written{.pairWhole = state.pairWhole};
    Apply(state, written);
    return written.saved;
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
    TakeWritten(state);
    if (!state.changed) return;
    state.unsavedSeconds += seconds;
    if (state.spent) {
        state.quietSeconds += seconds;
        state.spentSeconds += seconds;
    }
    const bool due =
        (state.spent && (state.quietSeconds >= kQuietSeconds || state.spentSeconds >= kMostSpentSeconds)) ||
        state.unsavedSeconds >= kMostUnsavedSeconds;
    if (!due) return;
    if (!Engine::GetPlatform().writesInBackground) {
        SaveGame();
        return;
    }
    // One save at a time: the next waits for this one, with its marks kept.
    if (state.writer.Busy()) return;
    ClearMarks(state);
    if (std::optional<Job> job = Prepare(state)) {
        state.writer.Start(std::move(*job));
    } else {
        Apply(state, {.pairWhole = state.pairWhole});
    }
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
