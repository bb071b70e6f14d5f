// A package rebuilt with damaged content, whose bundles are each named by the hash of their new bytes and listed so,
// passes the check of the start. The game must still end on the first damaged asset that it meets with one line and
// a normal exit, never by a signal, and save first as a quit does. Each case runs the playtest program as a child.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "Engine/Assets/Archive.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Value.h"
#include "Play/PlayTest.h"

namespace Playtest {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

std::string ReadFile(const fs::path& file) { return Engine::Files::Read(file.string()).value_or(""); }

// The copy's files are links to the shipped ones, so a changed one is written anew.
void Replace(const fs::path& file, const std::string& bytes) {
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The entries of a zip file as the local headers give them: name, where its bytes begin, and how many there are.
struct Entry {
    std::string name;
    size_t data, size;
};

std::vector<Entry> EntriesOf(const std::string& zip) {
    const auto number = [&](size_t at, int bytes) {
        size_t value = 0;
        for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(zip[at + i]);
        return value;
    };
    std::vector<Entry> entries;
    for (size_t at = 0; at + 30 <= zip.size() && zip.compare(at, 4, "PK\3\4") == 0;) {
        const size_t nameSize = number(at + 26, 2), data = at + 30 + nameSize + number(at + 28, 2);
        entries.push_back({zip.substr(at + 30, nameSize), data, number(at + 18, 4)});
        at = data + entries.back().size;
    }
    return entries;
}

enum class Damage { MiddleByte, TileTable };

struct BundleKind {
    const char* name;
    const char* extension;  // of the entry that is damaged
    const char* only;       // when set, only the bundle with this entry
    Damage damage;
};

// Every kind of asset that the package holds in bundles.
constexpr BundleKind kBundleKinds[]{
    {"template", ".template", nullptr, Damage::MiddleByte},
    {"rig", ".rig", nullptr, Damage::MiddleByte},
    {"animation clip", ".clip", nullptr, Damage::MiddleByte},
    {"sound", ".ogg", nullptr, Damage::MiddleByte},
    {"atlas index", ".atlas", nullptr, Damage::MiddleByte},
    {"atlas page", ".tiles", nullptr, Damage::TileTable},
    {"font", ".font", nullptr, Damage::MiddleByte},
    {"text", ".bytes", "language/english.bytes", Damage::MiddleByte},
};

class RebuiltPackageTest : public PlayTest {
protected:
    RebuiltPackageTest() : work(options.data + "-rebuilt") {
        // The program finds its package beside itself.
        const fs::path program = ISLES_PLAYTEST_PROGRAM;
        fs::create_directories(work / "bin");
        fs::copy_file(program, work / "bin/playtest");
        fs::copy(program.parent_path() / "package", package,
                 fs::copy_options::recursive | fs::copy_options::create_hard_links);
        EditSaves(MiddleGame);
        stamp = SaveStamp(options.data + "/Game-data.json");
    }
    ~RebuiltPackageTest() override { fs::remove_all(work); }

    static std::int64_t SaveStamp(const fs::path& file) {
        const auto json = Engine::Value::Parse(ReadFile(file));
        return json ? (*json)["SaveStamp"].AsInt64(-1) : -1;
    }

    // Damages the entry in every bundle that has one of its kind, and renames each to the hash of its new bytes in
    // the folder, the index and the manifest. The damaged files.
    std::vector<std::string> DamageBundles(const BundleKind& kind) {
        const fs::path art = package / "Android/Art";
        std::string index = ReadFile(package / "Resources.index"), manifest = ReadFile(art / "Config.json");
        // What the scene of the start is made of is read before the saves.
        std::set<std::string> start{"Config.json"};
        const Engine::Value items = Engine::Value::Parse(manifest).value();
        for (const Engine::Value& item : items.Items()) {
            if (item["Name"].AsString() != "Scenes/Main") continue;
            start.insert(item["Hash"].AsString());
            for (const Engine::Value& hash : item["Depend"].Items()) start.insert(hash.AsString());
        }
        std::vector<std::string> damaged;
        for (const fs::path& file : std::vector(fs::directory_iterator(art), fs::directory_iterator())) {
            if (start.contains(file.filename())) continue;
            std::string bytes = ReadFile(file);
            bool changed = false;
            for (const Entry& entry : EntriesOf(bytes)) {
                if (!entry.name.ends_with(kind.extension)) continue;
                if (kind.only && entry.name != kind.only) continue;
                if (kind.damage == Damage::TileTable) {
                    bytes.replace(entry.data, 16, 16, '\xff');
                } else {
                    bytes[entry.data + entry.size / 2] ^= 0x10;
                }
                changed = true;
            }
            if (!changed) continue;
            const std::string hash = Engine::Archive::HashOf(bytes);
            fs::remove(file);
            Replace(art / hash, bytes);
            ReplaceAll(index, file.filename(), hash);
            ReplaceAll(manifest, file.filename(), hash);
            damaged.push_back((art / hash).string());
        }
        Replace(package / "Resources.index", index);
        Replace(art / "Config.json", manifest);
        return damaged;
    }

    struct Outcome {
        bool exited;  // rather than killed by a signal
        int status;   // the exit status, or the signal
        std::vector<std::string> errors;
        std::string last;  // of standard error
    };

    // Plays the middle game in a copy of its data folder: a while, a drawn frame, and a while more.
    Outcome Play() {
        const fs::path data = work / "data";
        fs::remove_all(data);
        fs::copy(options.data, data, fs::copy_options::recursive);
        std::ofstream(work / "commands") << "wait 5\nshot " << (work / "shot.png").string() << "\nwait 2\nshot "
                                         << (work / "shot.png").string() << "\nwait 2\n";
        const std::string command =
            fmt::format("'{}' --data '{}' < '{}' > '{}' 2> '{}'", (work / "bin/playtest").string(), data.string(),
                        (work / "commands").string(), (work / "answers").string(), (work / "log").string());
        const int status = std::system(command.c_str());
        Outcome outcome{WIFEXITED(status), WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status), {}, ""};
        std::istringstream log(ReadFile(work / "log"));
        for (std::string line; std::getline(log, line);) {
            if (line.starts_with("error: ")) outcome.errors.push_back(line);
            outcome.last = line;
        }
        return outcome;
    }

    // The pair that a quit writes: both files with the next stamp, and the pair before kept beside them.
    void ExpectSavedAsAQuitSaves() const {
        const fs::path data = work / "data";
        EXPECT_EQ(SaveStamp(data / "Game-data.json"), stamp + 1);
        EXPECT_EQ(SaveStamp(data / "Card-data.json"), stamp + 1);
        EXPECT_EQ(SaveStamp(data / "Game-data.json.previous"), stamp);
        EXPECT_TRUE(ReadFile(data / "Game-data.json.previous") == ReadFile(options.data + "/Game-data.json"));
    }

    const fs::path work;
    const fs::path package = work / "bin/package";
    std::int64_t stamp = 0;
};

TEST_F(RebuiltPackageTest, AWholePackagePlaysToTheEnd) {
    const Outcome outcome = Play();
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.status, 0) << outcome.last;
    EXPECT_THAT(outcome.errors, testing::IsEmpty());
    ExpectSavedAsAQuitSaves();
}

TEST_F(RebuiltPackageTest, DamagedContentThatCarriesItsOwnHashEndsTheGameWithOneLineHavingSaved) {
    struct Case {
        std::string name;
        std::function<std::string()> damage;  // what the line must hold
    };
    std::vector<Case> cases;
    for (const BundleKind& kind : kBundleKinds) {
        cases.push_back({kind.name, [this, &kind] {
                             const std::vector<std::string> damaged = DamageBundles(kind);
                             EXPECT_FALSE(damaged.empty()) << "the package has no " << kind.name;
                             // Whichever of them the game meets first.
                             return std::string(" is missing or damaged");
                         }});
    }
    cases.push_back({"database", [this] {
                         std::string bytes = ReadFile(package / "Android/Local.db");
                         const size_t page = 4096;
                         for (size_t at = page; at < bytes.size(); at += page) bytes[at] = '\xff';
                         Replace(package / "Android/Local.db", bytes);
                         return std::string("Local.db could not be opened");
                     }});
    cases.push_back({"manifest, a number beyond an int", [this] {
                         std::string manifest = ReadFile(package / "Android/Art/Config.json");
                         const size_t type = manifest.find("\"Type\":1");
                         EXPECT_NE(type, manifest.npos);
                         manifest.replace(type, 8, "\"Type\":1099511627777");
                         Replace(package / "Android/Art/Config.json", manifest);
                         return std::string("Config.json is damaged");
                     }});
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(package);
        fs::copy(fs::path(ISLES_PLAYTEST_PROGRAM).parent_path() / "package", package,
                 fs::copy_options::recursive | fs::copy_options::create_hard_links);
        const std::string said = damage();
        const Outcome outcome = Play();
        ASSERT_TRUE(outcome.exited) << "killed by signal " << outcome.status;
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.last, StartsWith("playtest: "));
        EXPECT_THAT(outcome.last, HasSubstr(said));
        EXPECT_EQ(outcome.errors.size(), 1u) << testing::PrintToString(outcome.errors);
        ExpectSavedAsAQuitSaves();
    }
}

}  // namespace
}  // namespace Playtest
