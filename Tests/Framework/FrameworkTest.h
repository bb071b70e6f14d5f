// A fixture that starts the framework on its own copy of a small package, which the build packs from Content/ here.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "Engine/Core/Files.h"
#include "Engine/PointerTest.h"
#include "Framework/Launch/Program.h"
#include "Framework/Launch/VnLauncher.h"

namespace Framework {

class FrameworkTest : public PointerTest {
protected:
    FrameworkTest() {
        platform.packageFolder = package;
        platform.dataFolder = data;
        std::filesystem::copy(ISLES_TEST_PACKAGE, package, std::filesystem::copy_options::recursive);
    }
    ~FrameworkTest() override { std::filesystem::remove_all(folder); }

    // Plays until the managers run or the run has failed. `config` holds the settings of the `Config`.
    void Launch(const std::string& config = R"({"ArtRoot": 2})") {
        RegisterFramework(Service<Program>());
        Service<Scene>().Load(Template(Value::Parse(R"({"children": [
            {"VnDebug": {"IsLog": true}},
            {"VnLauncher": {}, "Config": )" + config +
                                                    R"(},
            {"name": "UIRoot", "Canvas": {}, "children": [{"name": "Bottom"}, {"name": "Center"}, {"name": "Top"}]}
        ]})")
                                           .value()));
        constexpr int kMostFrames = 120;
        for (int frame = 0; frame < kMostFrames && !Started(); ++frame) Frames(1);
    }
    static bool Started() { return VnLauncher::Inst() && VnLauncher::Inst()->ManagersStarted(); }
    void Restart() {
        runtime.emplace(platform);
        lines.clear();
    }

    static void Truncate(const std::string& file) {
        std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    }

    const std::string folder = MakeFolder();
    const std::string package = folder + "/package";
    const std::string data = folder + "/data";

private:
    static std::string MakeFolder() {
        std::string pattern = testing::TempDir() + "framework-XXXXXX";
        return mkdtemp(pattern.data());
    }
};

}  // namespace Framework
