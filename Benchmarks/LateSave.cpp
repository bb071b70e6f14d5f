/*
 * Fills a fresh temporary folder with a late game's save, by running the engine just long enough
 * to write it.
 */
#include "LateSave.h"

#include <cstdlib>
#include <filesystem>

#include "Game/Data/Saves.h"
#include "Play/ReadySaves.h"

namespace Playtest {

LateSave::LateSave() {
    options.data = (std::filesystem::temp_directory_path() / "thimble-isles-XXXXXX").string();
    // Replaces the six X's in place, so the options then hold the real path.
    if (!mkdtemp(options.data.data())) throw Failure("cannot make a data folder");
    // Its frames are timed, and drawn as in the game's window.
    options.growsOnAThread = true;
    Engine::Platform platform = MakePlatform(options);
    platform.log = [](Engine::LogLevel, std::string_view) {};
    // Lives until the constructor ends, which leaves a benchmark free to start its own.
    const Engine::Runtime runtime(platform);
    LateGame(Game::DataAsset::Instance(), Game::CardsData::Instance());
    if (!Game::SaveGame()) throw Failure("cannot write the saves");
}

LateSave::~LateSave() {
    std::error_code ignored;
    std::filesystem::remove_all(options.data, ignored);
}

}  // namespace Playtest
