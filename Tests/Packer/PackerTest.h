// A fixture that packs a small content folder, and loads the result through a running engine.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "Engine/Assets/Resources.h"
#include "Engine/EngineTest.h"
#include "Packer/Steps.h"
#include "Packer/Support.h"

namespace Packer {

class PackerTest : public Engine::EngineTest {
protected:
    PackerTest() { platform.packageFolder = package; }
    ~PackerTest() override { std::filesystem::remove_all(folder); }

    void Source(const std::string& file, const std::string& text) { WriteFile(content / file, text); }
    static std::string Svg(const std::string& body) {
        return "<svg xmlns='http://www.w3.org/2000/svg'>" + body + "</svg>";
    }
    // Also restarts the engine, which keeps what it has loaded.
    void PackAll() {
        Pack(content, package, folder / "cache");
        runtime.emplace(platform);
    }
    // What packing fails with; empty when it does not.
    std::string Faults() {
        try {
            PackAll();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    const std::filesystem::path folder = MakeFolder();
    const std::filesystem::path content = folder / "Content";
    const std::filesystem::path package = folder / "package";

private:
    static std::filesystem::path MakeFolder() {
        std::string pattern = testing::TempDir() + "packer-XXXXXX";
        return mkdtemp(pattern.data());
    }
};

}  // namespace Packer
