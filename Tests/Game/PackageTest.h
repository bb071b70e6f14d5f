// A fixture with a running engine, the built package and an empty data folder, but without the game's scene.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Engine/Core/Files.h"
#include "Engine/EngineTest.h"
#include "Framework/Database/SqliteLoder.h"
#include "Framework/Resources/VnResources.h"
#include "Framework/Tools/IEnumeratorTool.h"

namespace Game {

class PackageTest : public Engine::EngineTest {
protected:
    PackageTest() {
        std::string folder = testing::TempDir() + "isles-XXXXXX";
        platform.dataFolder = mkdtemp(folder.data());
        platform.packageFolder = ISLES_PACKAGE_FOLDER;
    }
    ~PackageTest() override { std::filesystem::remove_all(platform.dataFolder); }

    // Ends the run without saving, and begins another on the same folders.
    void Restart() { runtime.emplace(platform); }

    // What the launcher does before the managers start: the routine runner, the bundles and the tables.
    void Launch() {
        Engine::SceneRoot().AddChild("Launcher").Add<Framework::IEnumeratorTool>();
        int loaded = 0;
        Framework::VnResources::Load(platform.packageFolder, [&] { ++loaded; });
        Framework::SqliteLoder::Load(platform.dataFolder, [&] { ++loaded; });
        for (int frame = 0; frame < 60 && loaded < 2; ++frame) Frames(1);
        ASSERT_EQ(loaded, 2);
    }

    std::string PathOf(const std::string& file) const { return platform.dataFolder + "/" + file; }
    void Put(const std::string& file, const std::string& text) const { std::ofstream(PathOf(file)) << text; }
    std::string TextOf(const std::string& file) const { return Engine::Files::Read(PathOf(file)).value_or("no file"); }
};

}  // namespace Game
