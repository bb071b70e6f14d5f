#include "Game/Data/Saves.h"

#include <algorithm>
#include <array>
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
    enum class Kind {
        kAbsent,
        kUnreadable,  // the loader fails the run on it, and it is left as it is
        kDamaged,     // no JSON record, or of an older version
        kNewer,       // of a newer version: as a file that cannot be read
        kUsable,
    };
    std::string path;
    Kind kind = Kind::kAbsent;
    std::string why;  // what is wrong with it
    std::int64_t stamp = 0;
    bool stamped = false;  // its stamp, if it has one, is one that a save writes

    bool Present() const { return kind != Kind::kAbsent; }
    bool Usable() const { return kind == Kind::kUsable; }
    // The loader stops the run on it, so that nothing is written over it.
    bool Untouchable() const { return kind == Kind::kUnreadable || kind == Kind::kNewer; }
};

bool IsAbsent(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::not_found;
}

Found Look(std::string path, void (*check)(const Value&)) {
    using enum Found::Kind;
    Found found{.path = std::move(path), .kind = kUsable};
    if (IsAbsent(found.path)) return {.path = found.path};
    std::string error;
    const std::optional<std::string> text = Engine::Files::Read(found.path, &error, kMostSaveBytes);
    const std::optional<Value> json = text ? Value::Parse(*text, &error) : std::nullopt;
    if (!text) {
        found.kind = kUnreadable;
    } else if (!json) {
        found.kind = kDamaged;
    } else if (!json->IsMap()) {
        found.kind = kDamaged;
        error = "it is not a record";
    } else if (check) {
        try {
            check(*json);
        } catch (const NewerSave& newer) {
            found.kind = kNewer;
            error = fmt::format("it {}", newer.what());
        } catch (const Engine::Serializer::Error& refusal) {
            found.kind = kDamaged;
            error = refusal.what();
        }
    }
    found.why = std::move(error);
    if (found.Usable()) {
        const Value* stamp = json->Find("SaveStamp");
        // A file of before the stamps, which has none, is older than all that have one. A save writes whole numbers: a
        // fraction is damage, as a text is.
        const std::int64_t number = !stamp ? 0 : stamp->IsInteger() ? stamp->AsInt64(-1) : -1;
        found.stamped = number >= 0 && number <= kLastStamp;
        found.stamp = found.stamped ? number : 0;
    }
    return found;
}

// Both files of one save, or a file and, beside it, none: such a pair holds one moment.
bool IsWhole(const Found& game, const Found& cards) {
    const auto usableOrAbsent = [](const Found& file) { return file.Usable() || !file.Present(); };
    return (game.Present() || cards.Present()) && usableOrAbsent(game) && usableOrAbsent(cards) &&
           game.stamp == cards.stamp;
}

// A save writes Game-data first, and keeps the pair before it until Card-data is in place too. One cut short thus
// leaves Game-data newer than a Card-data of the same moment as the whole pair before.
bool IsCutShort(const Found& game, const Found& cards, const Found& previousGame, const Found& previousCards) {
    return IsWhole(previousGame, previousCards) && game.Usable() && cards.Usable() && game.stamp > cards.stamp &&
           previousCards.Usable() && cards.stamp == previousCards.stamp;
}

// The first save of a game, cut short, leaves its Game-data alone, with the stamp that such a save writes: a save made
// after any other has a higher one.
constexpr std::int64_t kFirstStamp = 1;

bool IsFirstCutShort(const Found& game, const Found& cards, const Found& previousGame, const Found& previousCards) {
    return game.Usable() && game.stamp == kFirstStamp && !cards.Present() && !previousGame.Present() &&
           !previousCards.Present();
}

// Where a start goes on from.
enum class Source { kSaves, kPrevious, kNewGame };

// Whether `file`, which the start does not load, holds nothing that the file loaded in its place does not hold newer. A
// file whose stamp is damaged may be of any moment.
bool IsSuperseded(const Found& file, const Found* loaded) {
    return file.Usable() && file.stamped && loaded && loaded->Usable() && file.stamp <= loaded->stamp;
}

void Choose(SaveState& state) {
    state.chosen = true;
    Found game = Look(SavePath(DataAsset::kFileName), CheckGameVersion);
    Found cards = Look(SavePath(CardsData::kFileName), nullptr);
    Found previousGame = Look(game.path + kPrevious, CheckGameVersion);
    Found previousCards = Look(cards.path + kPrevious, nullptr);
    state.stamp = std::max({game.stamp, cards.stamp, previousGame.stamp, previousCards.stamp});
    // A save that cannot be read, or is of a newer game, fails the run before anything else is loaded or moved.
    if (game.Untouchable()) ReadSave(game.path, [](const Value& json, auto&) { CheckGameVersion(json); });
    if (cards.Untouchable()) ReadSave(cards.path, [](const Value&, auto&) {});
    if (game.Untouchable() || cards.Untouchable()) return;

    const bool previousWhole = IsWhole(previousGame, previousCards);
    Source source = Source::kSaves;
    std::string why;  // for a file that the start does not load
    Engine::LogLevel level = Engine::LogLevel::Error;
    if (IsWhole(game, cards)) {
        // As the last save left them.
    } else if (IsCutShort(game, cards, previousGame, previousCards)) {
        source = Source::kPrevious;
        why = "the save that wrote it was cut short, and the game goes on from the save before it";
        level = Engine::LogLevel::Info;
        Engine::Log("The last save was cut short between its two files. The game goes on from the save before it");
    } else if (IsFirstCutShort(game, cards, previousGame, previousCards)) {
        source = Source::kNewGame;
        why = "the first save of the game was cut short, and the game goes on from the start";
        level = Engine::LogLevel::Info;
        Engine::Log("The last save was cut short between its two files. The game goes on from the start");
    } else if (previousWhole && (!game.Usable() || !cards.Usable())) {
        source = Source::kPrevious;
        why = "the other file of its save is missing or damaged, and the game goes on from the save before it";
        Engine::LogError("The last save is missing or damaged. The game goes on from the save before it, {}{}",
                         game.path, kPrevious);
        LoadedSaves().wentBack = true;
    } else if (!game.Usable() && !cards.Usable()) {
        // Nothing to go on from: a damaged file is moved aside, and the player told.
        source = Source::kNewGame;
    } else if (game.Usable() && cards.Usable()) {
        // No stop of a save leaves them so: a stamp was damaged, or a file replaced. Both are kept as they are, and a
        // whole pair before them stays for the next time.
        Engine::LogError(
            "The two saves carry stamps {} and {}, which no save cut short leaves. Both are used as they are",
            game.stamp, cards.stamp);
        LoadedSaves().repaired = true;
    } else if (game.Usable() != cards.Usable() && (!game.Present() || !cards.Present())) {
        // The other file is missing, and nothing whole is before it: what there is is kept.
        const Found& missing = game.Present() ? cards : game;
        Engine::LogError("The save {} is missing. Its fields take their defaults, and {} is used as it is",
                         missing.path, (game.Present() ? game : cards).path);
        LoadedSaves().repaired = true;
    }
    // Otherwise one file is damaged, which the loader moves aside, and nothing whole is before it.

    // Each file that is not loaded is set aside before a save can write over it or keep it as the previous one, unless
    // the file loaded in its place holds all that it holds.
    const bool fromSaves = source == Source::kSaves, fromPrevious = source == Source::kPrevious;
    struct Role {
        Found* file;
        bool loaded;
        const Found* inItsPlace;  // the file loaded in its place
    };
    const std::array<Role, 4> roles{{
        {&game, fromSaves, fromPrevious ? &previousGame : nullptr},
        {&cards, fromSaves, fromPrevious ? &previousCards : nullptr},
        {&previousGame, fromPrevious, fromSaves ? &game : nullptr},
        {&previousCards, fromPrevious, fromSaves ? &cards : nullptr},
    }};
    for (const auto& [file, loaded, inItsPlace] : roles) {
        if (loaded || !file->Present() || IsSuperseded(*file, inItsPlace)) continue;
        const bool ofTheSaves = file == &game || file == &cards;
        if (!file->Usable()) {
            if (!SetAside(file->path, file->why)) return;
        } else if (!SetAside(file->path, ofTheSaves ? why : "it is not the save before the one in use",
                             ofTheSaves ? level : Engine::LogLevel::Error)) {
            return;
        }
        // A new game that sets a save aside begins without it, and says so; but for the first save of a game, cut
        // short, which held nothing that the start lacks.
        if (source == Source::kNewGame && !(ofTheSaves && file->Usable())) LoadedSaves().restarted = true;
        *file = {.path = file->path};
    }

    state.newGame = source == Source::kNewGame;
    state.fromPrevious = fromPrevious;
    if (state.newGame) state.stamp = 0;
    // The pair before is kept for the next time where the game goes on from it, or from saves that are not one moment.
    state.pairWhole = !fromPrevious && !(fromSaves && !IsWhole(game, cards) && IsWhole(previousGame, previousCards));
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
