// Hostile files in a data folder: nothing hangs, nothing fills memory, nothing is written through a link.
#include "Engine/Core/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Holds an emptied folder for the case at hand and one file beside it that must keep its text. The
// members are public because the cases reach them through a FilesTest&, which protected access
// would not allow from a test's own class.
class FilesTest : public testing::Test {
public:
    FilesTest() {
        // mkdtemp fills in the X's in place, so it needs a string that it may write to.
        std::string folder = testing::TempDir() + "files-XXXXXX";
        folder_ = mkdtemp(folder.data());
        // Beside the folder and not in it, so emptying the folder between cases leaves this file
        // alone.
        outside_ = folder_ + "-outside";
        std::ofstream(outside_) << "outside";
    }
    ~FilesTest() override {
        // Removes the links themselves, not what they point to.
        fs::remove_all(folder_);
        fs::remove(outside_);
    }

    std::string In(const std::string& name) const { return folder_ + "/" + name; }
    // A file that cannot be read gives a text other than the one it was made with, so the check
    // after the case fails.
    std::string Outside() const { return Files::Read(outside_).value_or("gone"); }

    std::string folder_, outside_;
};

TEST_F(FilesTest, HostileFilesAreRefusedAndLinksAreNeverWrittenThrough) {
    // prepare lays the obstacle in the empty folder, then use makes the call and checks its
    // result.
    struct Case {
        const char* name;
        std::function<void(FilesTest&)> prepare;
        std::function<void(FilesTest&)> use;
    };
    constexpr std::size_t kLimit = 64 << 20;
    // Write succeeds by replacing a link, while AppendLine has to add to what is there and so
    // refuses a link or a FIFO with false.
    const std::vector<Case> cases{
        {"a FIFO as the save", [](FilesTest& t) { mkfifo(t.In("save").c_str(), 0600); },
         [](FilesTest& t) { EXPECT_EQ(Files::Read(t.In("save"), nullptr, kLimit), std::nullopt); }},
        {"a link to /dev/zero", [](FilesTest& t) { fs::create_symlink("/dev/zero", t.In("save")); },
         [](FilesTest& t) { EXPECT_EQ(Files::Read(t.In("save"), nullptr, kLimit), std::nullopt); }},
        {"a link to /dev/urandom", [](FilesTest& t) { fs::create_symlink("/dev/urandom", t.In("save")); },
         [](FilesTest& t) { EXPECT_EQ(Files::Read(t.In("save"), nullptr, kLimit), std::nullopt); }},
        {"a file past the limit", [](FilesTest& t) { std::ofstream(t.In("save")) << std::string(100, 'x'); },
         [](FilesTest& t) {
             std::string error;
             // 100 bytes against a limit of 99, so a single byte too many is refused, with the
             // reason in the error string.
             EXPECT_EQ(Files::Read(t.In("save"), &error, 99), std::nullopt);
             EXPECT_NE(error.find("too large"), std::string::npos) << error;
         }},
        {"the temporary file a link to an outside file",
         [](FilesTest& t) { fs::create_symlink(t.outside_, t.In("save.tmp")); },
         [](FilesTest& t) {
             // Succeeds although a link lies at the name of the temporary file. That its target is
             // untouched is checked after the case.
             EXPECT_TRUE(Files::Write(t.In("save"), "new"));
             EXPECT_EQ(Files::Read(t.In("save")), "new");
         }},
        {"the save itself a link to an outside file",
         [](FilesTest& t) { fs::create_symlink(t.outside_, t.In("save")); },
         [](FilesTest& t) {
             EXPECT_TRUE(Files::Write(t.In("save"), "new"));
             // The link has given way to a plain file instead of being followed.
             EXPECT_FALSE(fs::is_symlink(t.In("save")));
             EXPECT_EQ(Files::Read(t.In("save")), "new");
         }},
        {"the kept copy a link to an outside file",
         [](FilesTest& t) {
             std::ofstream(t.In("save")) << "old";
             fs::create_symlink(t.outside_, t.In("save.previous"));
         },
         [](FilesTest& t) {
             EXPECT_TRUE(Files::Keep(t.In("save"), t.In("save.previous")));
             // Writing after keeping shows that the kept copy does not change along with the save.
             EXPECT_TRUE(Files::Write(t.In("save"), "new"));
             EXPECT_EQ(Files::Read(t.In("save.previous")), "old");
         }},
        {"the log a link to an outside file", [](FilesTest& t) { fs::create_symlink(t.outside_, t.In("Native.log")); },
         [](FilesTest& t) { EXPECT_FALSE(Files::AppendLine(t.In("Native.log"), "call")); }},
        {"the log a FIFO", [](FilesTest& t) { mkfifo(t.In("Native.log").c_str(), 0600); },
         [](FilesTest& t) { EXPECT_FALSE(Files::AppendLine(t.In("Native.log"), "call")); }},
    };
    for (const Case& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        // Clears what the case before left behind, so the same names can be used again.
        fs::remove_all(folder_);
        fs::create_directory(folder_);
        hostile.prepare(*this);
        // A read that waited on a FIFO or a device would never come back.
        hostile.use(*this);
        EXPECT_EQ(Outside(), "outside");
    }
}

}  // namespace
}  // namespace Engine
