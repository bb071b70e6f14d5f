// A package whose bundles are damaged on disk stops the game before it begins, with one line, and never aborts it.
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "Engine/Assets/Resources.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Game/PackageTest.h"
#include "Game/Registration.h"

namespace Game {
namespace {

namespace fs = std::filesystem;

struct Damage {
    const char* name;
    void (*apply)(std::string& bytes);
};

void Flip(std::string& bytes, size_t at) { bytes[at] = static_cast<char>(~bytes[at]); }

// The last 22 bytes are the end record; what comes just before them lists the entries.
constexpr Damage kDamages[]{
    {"middle", [](std::string& bytes) { Flip(bytes, bytes.size() / 2); }},
    {"header", [](std::string& bytes) { bytes.replace(0, 4, "\0\0\0\0", 4); }},
    {"central directory", [](std::string& bytes) { Flip(bytes, bytes.size() - 22 - 10); }},
    {"truncated", [](std::string& bytes) { bytes.resize(bytes.size() * 2 / 3); }},
    {"random",
     [](std::string& bytes) {
         std::mt19937 random(7);
         for (char& byte : bytes) byte = static_cast<char>(random());
     }},
    {"missing", [](std::string& bytes) { bytes.clear(); }},
};

// A data asset and the template of the buildings list's items once aborted the game when they were damaged; the
// third is the atlas of that list's pictures.
constexpr const char* kAssets[]{"DataAsset", "UIPrefab/component/item", "image/scenes/1"};

class DamagedPackageTest : public PackageTest {
protected:
    // A copy of the package whose files are links to the shipped ones, so that a damaged one must be replaced.
    DamagedPackageTest() : package(platform.dataFolder + "/package") {
        fs::copy(platform.packageFolder, package, fs::copy_options::recursive | fs::copy_options::create_hard_links);
        platform.packageFolder = package;
        Restart();
    }

    std::string FileOf(const std::string& asset) const {
        std::ifstream index(package + "/Resources.index");
        for (std::string path, file; std::getline(index, path, '\t') && std::getline(index, file);) {
            if (path == asset) return package + "/" + file;
        }
        return "";
    }

    void Damage(const std::string& file, void (*apply)(std::string&)) const {
        std::string bytes = Engine::Files::Read(file).value();
        apply(bytes);
        fs::remove(file);
        if (!bytes.empty()) std::ofstream(file, std::ios::binary) << bytes;
    }

    // The program begins the bundles' check before the start, which takes it up.
    void Start(bool checkedAhead) {
        if (checkedAhead) Engine::Resources::CheckBundlesAhead();
        Game::Start();
    }

    std::string package;
};

TEST_F(DamagedPackageTest, StopsAtStartWithOneLine) {
    for (const char* asset : kAssets) {
        const std::string file = FileOf(asset);
        ASSERT_FALSE(file.empty()) << asset;
        const std::string shipped = Engine::Files::Read(file).value();
        for (const auto& [name, apply] : kDamages) {
            for (const bool checkedAhead : {false, true}) {
                Damage(file, apply);
                Restart();
                Start(checkedAhead);
                const std::string what = fmt::format("{}, {}{}", asset, name, checkedAhead ? ", checked ahead" : "");
                EXPECT_EQ(Engine::Runtime::Current().Failure(), "The bundle " + file + " is missing or damaged")
                    << what;
                EXPECT_FALSE(Engine::SceneRoot().Find("World")) << what;
                EXPECT_EQ(TakeErrors().size(), 1u) << what;
                fs::remove(file);
                std::ofstream(file, std::ios::binary) << shipped;
            }
        }
    }
    for (const bool checkedAhead : {false, true}) {
        Restart();
        Start(checkedAhead);
        EXPECT_EQ(Engine::Runtime::Current().Failure(), "");
        EXPECT_TRUE(Engine::SceneRoot().Find("World"));
    }
}

TEST_F(DamagedPackageTest, AnIndexThatLeadsOutOfThePackageStopsAtStartWithOneLine) {
    const std::string index = package + "/Resources.index";
    const std::string shipped = Engine::Files::Read(index).value();
    for (const char* file : {"../../outside-bundle", "/dev/zero"}) {
        fs::remove(index);
        std::ofstream(index) << "DataAsset\t" << file << "\n" << shipped;
        Restart();
        Start(true);
        EXPECT_EQ(Engine::Runtime::Current().Failure(), fmt::format("The bundle {} is missing or damaged", file));
        EXPECT_FALSE(Engine::SceneRoot().Find("World"));
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
    // One that lists no bundle at all.
    for (const bool checkedAhead : {false, true}) {
        fs::remove(index);
        std::ofstream{index};
        Restart();
        Start(checkedAhead);
        EXPECT_EQ(Engine::Runtime::Current().Failure(), "There is no scene in the package " + package);
        EXPECT_FALSE(Engine::SceneRoot().Find("World"));
    }
}

TEST_F(DamagedPackageTest, ACheckThatCannotMakeItsThreadsFailsRatherThanWaitingForThem) {
    // In a process of its own, which keeps no ended thread's stack for the next, and with room for about one more
    // thread's: those already made must not be left waiting for the files.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setenv("GLIBC_TUNABLES", "glibc.pthread.stack_cache_size=0", 1);
    const auto checkWithRoomForOneThread = [] {
        pthread_attr_t attributes;
        size_t stack = 0;
        pthread_getattr_default_np(&attributes);
        pthread_attr_getstacksize(&attributes, &stack);
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line) && !line.starts_with("VmSize:")) continue;
        const rlim_t used = std::stoull(line.substr(7)) * 1024;
        const rlimit limit{used + stack * 3 / 2, RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &limit);
        alarm(20);
        try {
            Engine::Resources::CheckBundlesAhead();
        } catch (const std::system_error&) {
            _exit(3);
        }
        _exit(0);
    };
    EXPECT_EXIT(checkWithRoomForOneThread(), testing::ExitedWithCode(3), "");
    unsetenv("GLIBC_TUNABLES");
}

}  // namespace
}  // namespace Game
