// The two save files hold one moment: whatever step of a save fails or is the last, a start finds the whole pair
// before it or the whole new one.
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <regex>
#include <set>
#include <thread>

#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/SaveReport.h"
#include "Game/Data/Saves.h"
#include "Game/PackageTest.h"

namespace Game {
namespace {

using Engine::Files::Step;
using testing::HasSubstr;

// A voucher of 500 diamonds: the diamonds are in one file, the voucher in the other.
struct Moment {
    int diamonds = 0;
    int vouchers = 0;
    bool operator==(const Moment&) const = default;
};
// A torn pair equals neither: {600, 1} would have paid out and kept the voucher, and {100, 0}
// would have lost it. Comparing with these two therefore finds any mixture of the files.
const Moment kBefore{100, 1}, kAfter{600, 0};

class SavePairTest : public PackageTest {
protected:
    // The fault hooks hold references to locals of the tests. A test that an ASSERT ends early
    // leaves its hook set, so it is removed here.
    ~SavePairTest() override { Engine::Files::SetFault({}); }

    // The first use of the instances after a Restart loads the files, so some tests call this only
    // to make the load happen.
    static Moment Live() { return {DataAsset::Instance().Diamond, CardsData::Instance().goldtoken}; }

    // Adds the 500 diamonds each time but sets the vouchers to 0, so a second use goes from {600,
    // 0} to {1100, 0}.
    static void UseTheVoucher() {
        DataAsset::Instance().Diamond += kAfter.diamonds - kBefore.diamonds;
        CardsData::Instance().goldtoken = 0;
    }

    // A folder that holds the moment before, saved twice, so that the save before it is there too.
    void SaveTheMomentBefore() {
        DataAsset::Instance().Diamond = kBefore.diamonds;
        CardsData::Instance().goldtoken = kBefore.vouchers;
        // In an empty folder the two saves carry the stamps 1 and 2, and the second one turns the
        // first into the .previous files. A save made after StartBefore then has stamp 3.
        ASSERT_TRUE(SaveGame());
        ASSERT_TRUE(SaveGame());
        for (const auto& entry : std::filesystem::directory_iterator(platform.dataFolder)) {
            folder_[entry.path().string()] = Engine::Files::Read(entry.path().string()).value();
        }
    }

    // Puts the folder back as SaveTheMomentBefore left it, and starts on it.
    void StartBefore() {
        // Emptied first, because a test may have left temporary, previous or rejected files that
        // the saved folder does not hold.
        std::filesystem::remove_all(platform.dataFolder);
        std::filesystem::create_directory(platform.dataFolder);
        for (const auto& [path, bytes] : folder_) ASSERT_TRUE(Engine::Files::Write(path, bytes));
        Restart();
        ASSERT_EQ(Live(), kBefore);
    }

    // What a start finds now.
    Moment Reloaded() {
        // Restart drops what is in memory, so the answer comes from the files alone.
        Restart();
        return Live();
    }

    // Records a save that goes through, as the list of its file steps. The tests use the length to
    // stop or fail at each step in turn, and the paths to name it. It leaves the voucher used and
    // saved, so the callers go back with StartBefore.
    std::vector<std::pair<Step, std::string>> StepsOfASave() {
        std::vector<std::pair<Step, std::string>> steps;
        Engine::Files::SetFault([&](Step step, const std::string& path) {
            steps.emplace_back(step, path);
            return 0;
        });
        UseTheVoucher();
        EXPECT_TRUE(SaveGame());
        // The hook writes to a local, so it must be gone before the function returns.
        Engine::Files::SetFault({});
        return steps;
    }

    // A save, with the voucher used, in a process of its own that is stopped before step `stop` of its files.
    enum class Ended { kStopped, kSaved, kFailed };
    // Steps count from 0, so with stop at 0 no file is touched, and with stop at the number of
    // steps or beyond the save goes through and gives kSaved. The child changes only its own
    // memory and the shared folder; the caller has to restart to see what it left.
    Ended SaveStoppedAt(std::size_t stop) {
        constexpr int kSaved = 3;
        const pid_t child = fork();
        if (child == 0) {
            // Loads in the child before the hook is set, so file work done by the load is not
            // counted among the steps of the save.
            Live();
            UseTheVoucher();
            std::size_t step = 0;
            Engine::Files::SetFault([&](Step, const std::string&) {
                // _exit ends the process at once, without destructors or exit handlers, so nothing
                // can tidy up the files. This happens before the step is carried out.
                if (step++ == stop) _exit(0);
                return 0;
            });
            _exit(SaveGame() ? kSaved : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A save that reports failure exits with 1, and a crash is no normal exit. Both count as
        // failed, apart from the intended stop with 0.
        if (!WIFEXITED(status) || WEXITSTATUS(status) == 1) return Ended::kFailed;
        return WEXITSTATUS(status) == kSaved ? Ended::kSaved : Ended::kStopped;
    }

    using Folder = std::map<std::string, std::string>;
    // Maps each file's full path to its bytes, so that comparing two of them also finds files that
    // were added or removed.
    Folder Snapshot() const {
        Folder folder;
        for (const auto& entry : std::filesystem::directory_iterator(platform.dataFolder)) {
            folder[entry.path().string()] = Engine::Files::Read(entry.path().string()).value();
        }
        return folder;
    }
    // Leaves exactly the given files in the folder. Unlike StartBefore it does not restart, so
    // what is in memory stays until the caller does.
    void Restore(const Folder& folder) const {
        std::filesystem::remove_all(platform.dataFolder);
        std::filesystem::create_directory(platform.dataFolder);
        for (const auto& [path, bytes] : folder) ASSERT_TRUE(Engine::Files::Write(path, bytes));
    }

    // What StartBefore puts back. SaveTheMomentBefore adds to it and overwrites but never empties
    // it, so tests that go through several cases clear it after each.
    Folder folder_;
};

TEST_F(SavePairTest, AStopAtAnyStepOfASaveLeavesTheWholeOldPairOrTheWholeNewOne) {
    SaveTheMomentBefore();
    StartBefore();
    const auto steps = StepsOfASave();
    // Makes sure that the hook sees the save's steps at all, without which the loop below would
    // prove nothing.
    ASSERT_GT(steps.size(), 10u);
    std::map<bool, int> outcomes;
    // The last round, with stop equal to the number of steps, lets the save finish. There is no
    // step of that index, hence the condition in the trace.
    for (std::size_t stop = 0; stop <= steps.size(); ++stop) {
        StartBefore();
        SCOPED_TRACE(stop < steps.size() ? fmt::format("stopped before step {} on {}", stop, steps[stop].second)
                                         : "not stopped");
        ASSERT_NE(SaveStoppedAt(stop), Ended::kFailed);
        const Moment found = Reloaded();
        EXPECT_THAT(found, testing::AnyOf(kBefore, kAfter));
        ++outcomes[found == kAfter];
        // Whatever was found, the game goes on from it and saves whole again.
        UseTheVoucher();
        ASSERT_TRUE(SaveGame());
        // Only the vouchers are compared, because the diamonds depend on what was found: 600 after
        // the old moment, 1100 after the new one.
        EXPECT_EQ(Reloaded().vouchers, 0);
    }
    // Both outcomes must occur, which shows that the stops fall on either side of the point where
    // the new pair takes over.
    EXPECT_GT(outcomes[false], 0);
    EXPECT_GT(outcomes[true], 0);
}

TEST_F(SavePairTest, AStepThatFailsLeavesAWholePairAndTheNextSaveMakesUpForIt) {
    SaveTheMomentBefore();
    StartBefore();
    const auto steps = StepsOfASave();
    for (std::size_t failing = 0; failing < steps.size(); ++failing) {
        StartBefore();
        SCOPED_TRACE(fmt::format("step {} on {} fails", failing, steps[failing].second));
        UseTheVoucher();
        std::size_t step = 0;
        // Exactly one step fails and all later calls go through, so whatever the save tries after
        // the failure works again.
        Engine::Files::SetFault([&](Step, const std::string&) { return step++ == failing ? EIO : 0; });
        const bool saved = SaveGame();
        Engine::Files::SetFault({});
        // Not every failed step makes the save fail. Whatever SaveGame answers, SaveFailing has to
        // agree with it.
        EXPECT_EQ(SaveFailing(), !saved);
        if (!saved) {
            EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("not saved")));
        }
        // The game goes on, and the next save holds all.
        EXPECT_EQ(Live(), kAfter);
        ASSERT_TRUE(SaveGame());
        EXPECT_FALSE(SaveFailing());
        Restart();
        EXPECT_EQ(Live(), kAfter);

        // The same failure again, but now the game is restarted at once instead of saving a second
        // time, so the files alone decide what is found.
        StartBefore();
        UseTheVoucher();
        step = 0;
        Engine::Files::SetFault([&](Step, const std::string&) { return step++ == failing ? EIO : 0; });
        SaveGame();
        Engine::Files::SetFault({});
        TakeErrors();
        EXPECT_THAT(Reloaded(), testing::AnyOf(kBefore, kAfter));
    }
}

// A disk with room for Game-data.json but not Card-data.json, and a temporary file that cannot be made.
TEST_F(SavePairTest, ASecondFileThatCannotBeWrittenNeverPaysTwice) {
    // The first case refuses the bytes of the temporary file. In the second a folder with
    // something in it has that file's name, so the file cannot be made.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"full disk",
         [] {
             Engine::Files::SetFault([](Step step, const std::string& path) {
                 return step == Step::kWrite && path.ends_with(CardsData::kFileName + std::string(".tmp")) ? ENOSPC : 0;
             });
         }},
        {"folder in the way",
         [this] { std::filesystem::create_directories(PathOf(CardsData::kFileName + std::string(".tmp/x"))); }},
    };
    for (const auto& [name, hinder] : cases) {
        SCOPED_TRACE(name);
        SaveTheMomentBefore();
        StartBefore();
        hinder();
        // If the diamonds were kept while the voucher stayed, each start would pay again: 600,
        // 1100, 1600. Every round must come back to {100, 1} instead.
        for (int start = 0; start < 3; ++start) {
            UseTheVoucher();
            EXPECT_FALSE(SaveGame());
            EXPECT_TRUE(SaveFailing());
            EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(CardsData::kFileName)));
            EXPECT_EQ(Reloaded(), kBefore);
        }
        // Undoes both hindrances, whichever of them this case had, so that the same voucher can
        // now be used for good.
        Engine::Files::SetFault({});
        std::filesystem::remove_all(PathOf(CardsData::kFileName + std::string(".tmp")));
        UseTheVoucher();
        EXPECT_TRUE(SaveGame());
        EXPECT_EQ(Reloaded(), kAfter);
        folder_.clear();
    }
}

TEST_F(SavePairTest, SavesWithoutStampsLoadAndAFirstSaveCutShortStartsAfresh) {
    // As written before the files had stamps: both, or only the progress.
    const std::string oldGame = R"({"Diamond": 42})", oldCards = R"({"goldtoken": 7})";
    Put(DataAsset::kFileName, oldGame);
    Put(CardsData::kFileName, oldCards);
    EXPECT_EQ(Reloaded(), (Moment{42, 7}));
    // Progress alone and without a stamp is taken as it is. That differs from the first save cut
    // short below, whose lone file does carry one.
    std::filesystem::remove(PathOf(CardsData::kFileName));
    EXPECT_EQ(Reloaded().diamonds, 42);

    // The first save of a new game, stopped between its files.
    std::filesystem::remove_all(platform.dataFolder);
    std::filesystem::create_directory(platform.dataFolder);
    Restart();
    const Moment fresh = Live();
    UseTheVoucher();
    // Fails the making of any file whose path names the purchases, so at most the progress of this
    // save is in place. The start must not give out its 500 diamonds.
    Engine::Files::SetFault([](Step step, const std::string& path) {
        return step == Step::kCreate && path.find(CardsData::kFileName) != std::string::npos ? EIO : 0;
    });
    EXPECT_FALSE(SaveGame());
    Engine::Files::SetFault({});
    TakeErrors();
    EXPECT_EQ(Reloaded(), fresh);

    // Deleting both files and the pair before them starts over.
    UseTheVoucher();
    // Saved twice so that a previous pair exists too. All four files are then removed, since a
    // start would otherwise go back to that pair.
    ASSERT_TRUE(SaveGame());
    ASSERT_TRUE(SaveGame());
    for (const std::string file : {DataAsset::kFileName, CardsData::kFileName}) {
        std::filesystem::remove(PathOf(file));
        std::filesystem::remove(PathOf(file + ".previous"));
    }
    EXPECT_EQ(Reloaded(), fresh);
}

// Stamps that no save cut short leaves: both files are of one moment, whatever their stamps say, and the player is
// told.
TEST_F(SavePairTest, AStampThatNoStopLeavesKeepsBothFilesAndSaysSo) {
    const std::string game = DataAsset::kFileName, cards = CardsData::kFileName;
    struct Case {
        const char* name;
        // The stamp is put into the JSON as raw text, so it can be a string, a negative number or
        // one too large to count on from.
        std::string file, stamp;  // an empty stamp removes the key
        bool withoutPrevious = false;
    };
    const std::vector<Case> cases{
        {"progress without a stamp", game, ""},
        {"progress with a text", game, R"("x")"},
        {"progress with a negative one", game, "-1"},
        {"progress beyond any count", game, "9223372036854775807"},
        {"progress beyond any count, alone", game, "9223372036854775807", true},
        {"purchases without a stamp", cards, ""},
        {"purchases newer than the progress", cards, "99"},
        {"progress without a stamp, alone", game, "", true},
        {"purchases without a stamp, alone", cards, "", true},
    };
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.name);
        SaveTheMomentBefore();
        StartBefore();
        UseTheVoucher();
        ASSERT_TRUE(SaveGame());
        if (damage.withoutPrevious) {
            std::filesystem::remove(PathOf(game + ".previous"));
            std::filesystem::remove(PathOf(cards + ".previous"));
        }
        const std::string replacement = damage.stamp.empty() ? "" : ", \"SaveStamp\": " + damage.stamp;
        // The pattern takes the comma before the key with it, so that removing the stamp leaves
        // valid JSON. A stamp of 99 gives the text , "SaveStamp": 99 in its place.
        Put(damage.file, std::regex_replace(TextOf(damage.file), std::regex(",\\s*\"SaveStamp\": \\d+"), replacement));
        EXPECT_EQ(Reloaded(), kAfter);
        EXPECT_TRUE(LoadedSaves().repaired);
        TakeErrors();
        // The next save is whole again, and one cut short after it goes back to this moment.
        ASSERT_TRUE(SaveGame());
        // The odd stamp is reported at one start only: the save after it writes stamps that agree,
        // so nothing is repaired here.
        EXPECT_EQ(Reloaded(), kAfter);
        EXPECT_FALSE(LoadedSaves().repaired);
        UseTheVoucher();
        // Stops the save at the rename of the purchases. The game had gone on to {1100, 0}, and
        // the start must return to {600, 0}.
        Engine::Files::SetFault([&](Step step, const std::string& path) {
            return step == Step::kRename && path.ends_with(cards) ? EIO : 0;
        });
        EXPECT_FALSE(SaveGame());
        Engine::Files::SetFault({});
        TakeErrors();
        EXPECT_EQ(Reloaded(), kAfter);
        folder_.clear();
    }
}

// Whichever file is damaged or missing, the start goes on from what is whole, and sets aside, untouched, each file that
// it does not load before anything can write over it.
TEST_F(SavePairTest, ADamagedOrMissingFileGoesOnFromWhatIsWholeAndSetsAsideWhatItDoesNotUse) {
    const std::string game = DataAsset::kFileName, cards = CardsData::kFileName;
    const std::string previousGame = game + ".previous", previousCards = cards + ".previous";
    // What the player is told. kMended stands for repaired alone, kLost for restarted and
    // kWentBack for wentBack.
    enum class Told { kNothing, kMended, kLost, kWentBack };
    const auto replace = [](const char* pattern, const char* with) {
        return [=](const std::string& text) { return std::regex_replace(text, std::regex(pattern), with); };
    };
    const auto stamp = [&](const char* with) { return replace("\"SaveStamp\": \\d+", with); };
    const auto put = [](const char* text) { return [=](const std::string&) { return std::string(text); }; };
    // An empty function marks a file to be removed. The loop tests for it before calling.
    const std::function<std::string(const std::string&)> missing;
    // What a new game holds, taken before anything is saved. Cases that lose a file expect its
    // values in that file's place.
    const Moment fresh = [this] {
        Restart();
        return Live();
    }();
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::function<std::string(const std::string&)>>> damage;
        bool withPrevious;
        Moment loaded;
        std::vector<std::string> setAside;  // each as FILE.rejected-1, as it was
        Told told;
    };
    // Each case starts from the pair in place, {600, 0} with stamp 3, and the pair before it,
    // {100, 1} with stamp 2. A file in place that is missing or cannot be read as a record sends
    // the start back to the pair before, and what is left of the newer pair is set aside. Without
    // that pair, what is whole is used beside a new game's values. Progress alone tells two
    // stories: stamp 1 is a first save cut short and is not used, while stamp 57 means that the
    // purchases were lost.
    const std::vector<Case> cases{
        {"progress that is no JSON", {{game, put("{\"Diamond\": ")}}, true, kBefore, {game, cards}, Told::kWentBack},
        {"purchases that are no JSON", {{cards, put("\x01\x02")}}, true, kBefore, {game, cards}, Told::kWentBack},
        {"progress that is no record", {{game, put("[1]")}}, true, kBefore, {game, cards}, Told::kWentBack},
        {"progress of an older version",
         {{game, replace("\"version\": 4", "\"version\": 3")}},
         true,
         kBefore,
         {game, cards},
         Told::kWentBack},
        {"progress missing", {{game, missing}}, true, kBefore, {cards}, Told::kWentBack},
        {"progress that is no JSON, beside purchases of a damaged stamp",
         {{game, put("")}, {cards, stamp("\"SaveStamp\": -1")}},
         true,
         kBefore,
         {game, cards},
         Told::kWentBack},
        {"purchases missing", {{cards, missing}}, true, kBefore, {game}, Told::kWentBack},
        {"both missing", {{game, missing}, {cards, missing}}, true, kBefore, {}, Told::kWentBack},
        {"both missing, beside a pair before of which one file is no JSON",
         {{game, missing}, {cards, missing}, {previousGame, put("{")}},
         true,
         fresh,
         {previousGame, previousCards},
         Told::kLost},
        {"progress with a field of the wrong type",
         {{game, replace("\"Diamond\": \\d+", "\"Diamond\": \"many\"")}},
         true,
         {fresh.diamonds, kAfter.vouchers},
         {game},
         Told::kMended},
        {"progress that is no JSON, alone",
         {{game, put("")}},
         false,
         {fresh.diamonds, kAfter.vouchers},
         {game},
         Told::kLost},
        {"both files damaged, alone", {{game, put("{")}, {cards, put("7")}}, false, fresh, {game, cards}, Told::kLost},
        {"progress alone, of a late save",
         {{cards, missing}, {game, stamp("\"SaveStamp\": 57")}},
         false,
         {kAfter.diamonds, fresh.vouchers},
         {},
         Told::kMended},
        {"progress alone, as the first save of a game leaves it",
         {{cards, missing}, {game, stamp("\"SaveStamp\": 1")}},
         false,
         fresh,
         {game},
         Told::kNothing},
        {"the progress before that is no JSON",
         {{previousGame, put("{")}},
         true,
         kAfter,
         {previousGame},
         Told::kNothing},
        {"the progress before, of a newer version",
         {{previousGame, replace("\"version\": 4", "\"version\": 5")}},
         true,
         kAfter,
         {previousGame},
         Told::kNothing},
        {"the purchases before newer than those in use",
         {{previousCards, stamp("\"SaveStamp\": 99")}},
         true,
         kAfter,
         {previousCards},
         Told::kNothing},
        {"the purchases before missing", {{previousCards, missing}}, true, kAfter, {}, Told::kNothing},
        {"the progress before with a damaged stamp",
         {{previousGame, stamp("\"SaveStamp\": \"2\"")}},
         true,
         kAfter,
         {previousGame},
         Told::kNothing},
        {"the purchases before with a stamp that no save writes",
         {{previousCards, stamp("\"SaveStamp\": 1.5")}},
         true,
         kAfter,
         {previousCards},
         Told::kNothing},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::filesystem::remove_all(platform.dataFolder);
        std::filesystem::create_directory(platform.dataFolder);
        // Without this the stamps and values of the last case would still be in memory, and the
        // saves below would go on from them.
        Restart();
        SaveTheMomentBefore();
        StartBefore();
        UseTheVoucher();
        ASSERT_TRUE(SaveGame());
        if (!test.withPrevious) {
            std::filesystem::remove(PathOf(previousGame));
            std::filesystem::remove(PathOf(previousCards));
        }
        for (const auto& [file, damage] : test.damage) {
            if (damage) {
                Put(file, damage(TextOf(file)));
            } else {
                std::filesystem::remove(PathOf(file));
            }
        }
        // The files as the damage left them, before the start sees them. A file that is set aside
        // must match its text here.
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(platform.dataFolder)) {
            found[entry.path().filename().string()] = TextOf(entry.path().filename().string());
        }

        EXPECT_EQ(Reloaded(), test.loaded);
        const SaveReport told = LoadedSaves();
        // The repaired flag alone means mended; together with one of the others, that other one is
        // what counts.
        EXPECT_EQ(told.repaired && !told.wentBack && !told.restarted, test.told == Told::kMended);
        EXPECT_EQ(told.restarted, test.told == Told::kLost);
        EXPECT_EQ(told.wentBack, test.told == Told::kWentBack);
        const std::vector<std::string> errors = TakeErrors();
        if (test.told != Told::kNothing) {
            EXPECT_THAT(errors, testing::Not(testing::IsEmpty()));
        }
        EXPECT_TRUE(runtime->Failure().empty()) << runtime->Failure();
        // Checked before any save, so the start itself must have set the files aside.
        for (const std::string& file : test.setAside) EXPECT_EQ(TextOf(file + ".rejected-1"), found.at(file)) << file;

        // The first save, stopped at any step of its files, leaves what the start went on from or the whole new moment,
        // and all that was set aside. The start that comes after a stop of the one above decides as it did.
        const Moment next{test.loaded.diamonds + kAfter.diamonds - kBefore.diamonds, 0};
        const Folder afterStart = Snapshot();
        // The number of steps differs from case to case, so the loop has no limit of its own. It
        // ends with the first round in which the child gets through the whole save.
        for (int stop = 0;; ++stop) {
            SCOPED_TRACE(fmt::format("stopped before step {}", stop));
            Restore(afterStart);
            // The child must begin with nothing loaded, so that it decides anew what to start
            // from, as a real start after a stop would.
            Restart();
            const Ended ended = SaveStoppedAt(stop);
            ASSERT_NE(ended, Ended::kFailed);
            EXPECT_THAT(Reloaded(), testing::AnyOf(test.loaded, next));
            TakeErrors();
            for (const std::string& file : test.setAside) EXPECT_EQ(TextOf(file + ".rejected-1"), found.at(file));
            if (ended == Ended::kSaved) break;
        }
        // Takes back the save that ended the loop, so that the two saves below follow the start
        // directly.
        Restore(afterStart);
        Restart();
        Live();
        TakeErrors();

        // Two saves later, whatever was set aside is as it was, and the game goes on from the moment it loaded.
        UseTheVoucher();
        ASSERT_TRUE(SaveGame());
        // The second save replaces the previous pair as well, so anything kept only under those
        // names would now be gone.
        ASSERT_TRUE(SaveGame());
        EXPECT_EQ(Reloaded(), (Moment{test.loaded.diamonds + kAfter.diamonds - kBefore.diamonds, 0}));
        EXPECT_FALSE(LoadedSaves().repaired || LoadedSaves().restarted || LoadedSaves().wentBack);
        for (const auto& entry : std::filesystem::directory_iterator(platform.dataFolder)) {
            const std::string name = entry.path().filename().string();
            if (!name.ends_with(".rejected-1")) continue;
            const std::string file = name.substr(0, name.size() - std::string(".rejected-1").size());
            // The other direction of the check above: no file may be set aside that the case does
            // not list.
            EXPECT_THAT(test.setAside, testing::Contains(file)) << name;
            EXPECT_EQ(TextOf(name), found.at(file)) << name;
        }
        folder_.clear();
    }
}

// Every mix of the four files, each whole, of the save before, damaged, odd or missing: the start loads one moment or
// says what it mended, and no file that held anything newer than what was loaded is lost after two saves.
TEST_F(SavePairTest, AnyMixOfTheFourFilesLosesNothingNewerThanWhatIsLoaded) {
    const std::string game = DataAsset::kFileName, cards = CardsData::kFileName;
    SaveTheMomentBefore();
    StartBefore();
    const std::string gameBefore = TextOf(game), cardsBefore = TextOf(cards);
    UseTheVoucher();
    ASSERT_TRUE(SaveGame());
    const std::string gameAfter = TextOf(game), cardsAfter = TextOf(cards);
    const auto replace = [](const std::string& text, const char* pattern, const char* with) {
        return std::regex_replace(text, std::regex(pattern), with);
    };
    // For each kind of file: absent, then its texts, with the stamp that it holds (-1 for none that counts).
    const std::vector<std::pair<std::string, std::int64_t>> gameTexts{
        {gameAfter, 3},
        {gameBefore, 2},
        {"{", -1},
        {"[1]", -1},
        {replace(gameAfter, "\"version\": 4", "\"version\": 3"), -1},
        {replace(gameAfter, "\"SaveStamp\": \\d+", "\"SaveStamp\": 99"), 99},
        {replace(gameAfter, "\"version\": 4", "\"version\": 5"), -1},
    };
    // The unreadable number of vouchers leaves the stamp 3 as it is. A stamp that is a text counts
    // as 0 and so never as newer. This list must be as long as the one above, because one variant
    // count serves both.
    const std::vector<std::pair<std::string, std::int64_t>> cardsTexts{
        {cardsAfter, 3},
        {cardsBefore, 2},
        {"\x01", -1},
        {"[1]", -1},
        {replace(cardsAfter, "\"goldtoken\": \\d+", "\"goldtoken\": \"x\""), 3},
        {replace(cardsAfter, "\"SaveStamp\": \\d+", "\"SaveStamp\": 99"), 99},
        {replace(cardsAfter, "\"SaveStamp\": \\d+", "\"SaveStamp\": \"x\""), 0},
    };
    // Seven texts and the absent file make 8 variants, numbered from 0 for absent.
    const int variants = static_cast<int>(gameTexts.size()) + 1;
    // Progress stands at the even places and purchases at the odd ones, which is how the loops
    // choose between the two lists of texts and the two stamps.
    const std::array<std::string, 4> files{game, cards, game + ".previous", cards + ".previous"};
    int failed = 0, newer = 0, wentBack = 0, whole = 0;
    // Every 13th of the mixes, which meets each file's variants alike.
    constexpr int kStride = 13;
    // There are 8 to the fourth, 4096 mixes, of which 316 are tried. The number is read in base 8,
    // one digit for each file, lowest first: 13 is 5 + 1 * 8, so the progress is variant 5, the
    // purchases variant 1, and both previous files are absent. As 13 and 8 have no common factor,
    // the steps run through all digits.
    for (int mix = 0; mix < variants * variants * variants * variants; mix += kStride) {
        std::array<int, 4> variant{};
        std::array<std::int64_t, 4> stamps{};
        std::filesystem::remove_all(platform.dataFolder);
        std::filesystem::create_directory(platform.dataFolder);
        for (int i = 0, rest = mix; i < 4; ++i, rest /= variants) {
            variant[i] = rest % variants;
            if (variant[i] == 0) continue;
            const auto& [text, stamp] = (i % 2 == 0 ? gameTexts : cardsTexts).at(variant[i] - 1);
            Put(files[i], text);
            stamps[i] = stamp;
        }
        SCOPED_TRACE(fmt::format("variants {}", fmt::join(variant, " ")));
        // The last progress text is the one of a newer version, so it must stay last in its list.
        newer += variant[0] == variants - 1;
        const Folder before = Snapshot();
        Restart();
        const Moment loaded = Live();
        const std::int64_t gameStamp = DataAsset::Instance().SaveStamp, cardsStamp = CardsData::Instance().SaveStamp;
        const SaveReport told = LoadedSaves();
        TakeErrors();
        if (!runtime->Failure().empty()) {
            // Only a newer progress in place stops the game, and then all stays as it was.
            ASSERT_EQ(variant[0], variants - 1);
            // A stopped game must refuse to save, or it would write over the newer progress.
            EXPECT_FALSE(SaveGame());
            TakeErrors();
            EXPECT_EQ(Snapshot(), before);
            ++failed;
            continue;
        }
        wentBack += told.wentBack;
        if (!told.repaired && !told.restarted && !told.wentBack) {
            // Said nothing: one moment, and all of it.
            ++whole;
            // Equal stamps mean that both files come from the same save.
            EXPECT_EQ(gameStamp, cardsStamp);
            EXPECT_THAT(loaded, testing::AnyOf(kBefore, kAfter, Moment{20, 0}));
        }
        UseTheVoucher();
        ASSERT_TRUE(SaveGame());
        ASSERT_TRUE(SaveGame());
        std::set<std::string> kept;
        // Only the bytes are collected, because a file that is set aside or moved on lives under
        // another name.
        for (const auto& [path, bytes] : Snapshot()) kept.insert(bytes);
        for (int i = 0; i < 4; ++i) {
            if (variant[i] == 0) continue;
            const std::int64_t inUse = i % 2 == 0 ? gameStamp : cardsStamp;
            // A file may be gone if its stamp is not above the one loaded for its kind: 2 may go
            // when 3 is in use. A stamp of 99 beside 3 in use, or -1 for a text that does not
            // count, must still be found.
            if (stamps[i] >= 0 && stamps[i] <= inUse) continue;
            EXPECT_TRUE(kept.contains(before.at(PathOf(files[i])))) << files[i] << " is lost";
        }
        Restart();
        EXPECT_EQ(Live(), (Moment{loaded.diamonds + kAfter.diamonds - kBefore.diamonds, 0}));
        EXPECT_FALSE(LoadedSaves().repaired || LoadedSaves().restarted || LoadedSaves().wentBack);
        TakeErrors();
    }
    // Above, each failure was shown to come from a newer progress in place. Equal counts add that
    // each newer progress does stop the game.
    EXPECT_EQ(failed, newer);
    // The mixes must have met a return to the pair before as well as a start with nothing to tell,
    // or those checks would be idle.
    EXPECT_GT(wentBack, 0);
    EXPECT_GT(whole, 0);
}

// Nothing is moved, nor written, beside a save of a newer game.
TEST_F(SavePairTest, ANewerSaveBesideAWholePairBeforeItLeavesAllAsItIs) {
    SaveTheMomentBefore();
    StartBefore();
    UseTheVoucher();
    ASSERT_TRUE(SaveGame());
    Put(DataAsset::kFileName,
        std::regex_replace(TextOf(DataAsset::kFileName), std::regex("\"version\": 4"), "\"version\": 5"));
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(platform.dataFolder)) {
        found[entry.path().string()] = TextOf(entry.path().filename().string());
    }
    Restart();
    // Makes the load happen, which finds the newer version and stops the game.
    Live();
    EXPECT_THAT(runtime->Failure(), HasSubstr("newer version"));
    EXPECT_FALSE(SaveGame());
    TakeErrors();
    std::map<std::string, std::string> after;
    for (const auto& entry : std::filesystem::directory_iterator(platform.dataFolder)) {
        after[entry.path().string()] = TextOf(entry.path().filename().string());
    }
    // Names and texts are both compared, so a file added beside the others, such as a rejected
    // copy, would show as well.
    EXPECT_EQ(after, found);
}

// As in the game's window: the files are written on a thread of their own, and what came of it is told in a frame.
TEST_F(SavePairTest, SavesDuringPlayAreWrittenBesideTheFramesAndToldInThem) {
    // SaveTheMomentBefore reads the folder right after SaveGame, so in this mode too SaveGame has
    // to be done with its files when it returns.
    platform.writesInBackground = true;
    SaveTheMomentBefore();
    StartBefore();
    // Plays frames of no length until the condition holds or ten seconds are over, and says
    // whether it holds. The outcome of a save made on the other thread is taken up in SaveWhenDue,
    // so waiting without calling it would not end.
    const auto playUntil = [](const std::function<bool()>& done) {
        const auto start = std::chrono::steady_clock::now();
        while (!done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            SaveWhenDue(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };

    std::thread::id writer;
    Engine::Files::SetFault([&](Step step, const std::string& path) {
        // Noted on the thread that writes and compared only after a frame has told of the failure,
        // when that save is over.
        writer = std::this_thread::get_id();
        return step == Step::kWrite && path.find(CardsData::kFileName) != std::string::npos ? ENOSPC : 0;
    });
    UseTheVoucher();
    MarkSpentOrGranted();
    // The save is set off from a frame, as during play, and not by SaveGame, which the other tests
    // call directly.
    SaveWhenDue(2);
    ASSERT_TRUE(playUntil(SaveFailing));
    EXPECT_NE(writer, std::this_thread::get_id());
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(CardsData::kFileName)));
    EXPECT_EQ(Live(), kAfter) << "the game goes on";

    // Removed only after the failed save was told, so no write is still using the hook and its
    // reference.
    Engine::Files::SetFault({});
    MarkSpentOrGranted();
    SaveWhenDue(2);
    // The failure is still standing when this wait begins, so it ends only once the new save has
    // been told as done.
    ASSERT_TRUE(playUntil([] { return !SaveFailing(); }));
    EXPECT_EQ(Reloaded(), kAfter);
}

}  // namespace
}  // namespace Game
