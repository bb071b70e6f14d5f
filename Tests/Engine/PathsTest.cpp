/*
 * Builds a small folder tree with links in it and checks which relative paths are accepted as
 * lying inside the package.
 */
#include "Engine/Core/Paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

TEST(PathsTest, APathFromAFileStaysInsideItsFolder) {
    namespace fs = std::filesystem;
    // The process id keeps runs that go on side by side apart.
    const fs::path root = fs::temp_directory_path() / ("paths-" + std::to_string(::getpid()));
    fs::create_directories(root / "package/Art");
    std::ofstream(root / "outside") << "x";
    fs::create_symlink(root / "outside", root / "package/Art/out");
    // Leads from Art back to Art, so a path through it stays inside, while the other two links
    // lead out.
    fs::create_symlink("../Art", root / "package/Art/up");
    fs::create_symlink("/dev/zero", root / "package/Art/zero");
    const std::string package = (root / "package").string();

    const struct {
        const char* path;
        bool inside;
    } cases[] = {
        {"Art/bundle", true}, {"Art/up/bundle", true}, {"./Art/x", true},
        {"", false},          {"../outside", false},   {"Art/../../outside", false},
        {"/dev/zero", false}, {"Art/out", false},      {"Art/zero", false},
        {".", false},
    };
    // A file need not exist to be accepted, as bundle is never made. The package folder itself,
    // written as a dot or as nothing, is refused.
    for (const auto& [path, inside] : cases) {
        EXPECT_EQ(Inside(package, path).has_value(), inside) << path;
    }
    EXPECT_EQ(Inside(package, "Art/bundle"), package + "/Art/bundle");
    fs::remove_all(root);
}

}  // namespace
}  // namespace Engine
