// The fixture of whole-game scenarios: a new data folder, the shipped game in it, and a player's hands.
//
//     TEST_F(PlayTest, ...) {
//         EditSaves([](Game::DataAsset& game, Game::CardsData&) { game.Diamond = 500; });
//         Start();
//         Tap("UIRoot/Bottom/MainGameUI(Clone)/Bottom/People");
//         WaitUntil("the window opens", [&] { return Active("..."); });
//     }
//
// A step that cannot be done ends the test with the driver's reason. A test also fails when it leaves an error line of
// the log untaken. While the game runs, its own singletons can be read. PLAY_LOG=1 prints the whole log.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Play/ReadySaves.h"
#include "Playtest/Driver.h"

namespace Playtest {

class PlayTest : public testing::Test {
protected:
    static constexpr double kPatienceSeconds = 30;

    PlayTest();
    ~PlayTest() override;
    void TearDown() override;

    // --- Setting up.
    Options options;
    // Writes the saves that the next start finds: the defaults, or those already there, as `edit` leaves them.
    // A running game is quit first; Start brings it back. The population is made the number of people on the list.
    void EditSaves(const std::function<void(Game::DataAsset& game, Game::CardsData& cards)>& edit);
    // Starts the game and plays for a while; the default takes it past its loading window.
    void Start(double seconds = 5);
    Driver& GetDriver();

    // --- Playing.
    void Tap(std::string_view path) { GetDriver().Tap(path); }
    // Waits until the node is there and can be tapped, then taps it.
    void TapWhenReady(std::string_view path, double seconds = kPatienceSeconds);
    void Hold(std::string_view path, double seconds) { GetDriver().Hold(path, seconds); }
    void Reach(std::string_view path) { GetDriver().Reach(path); }
    void ReachAndTap(std::string_view path);
    void Wait(double seconds) { GetDriver().Wait(seconds); }
    // Asks every frame; `what` names the condition for the failure.
    void WaitUntil(std::string_view what, const std::function<bool()>& holds, double seconds = kPatienceSeconds);
    void Away(double seconds) { GetDriver().Away(seconds); }
    // Quits, moves the wall clock, and starts again as Start does.
    void Restart(double secondsClosed = 0, double seconds = 5);
    // The same, but the game is killed: it saves nothing more.
    void Kill(double secondsClosed = 0, double seconds = 5);

    // --- Looking.
    Engine::Node& Find(std::string_view path) { return GetDriver().Find(path); }
    // These two are false for a missing node.
    bool Active(std::string_view path);
    bool CanTap(std::string_view path);
    // These three read the node, or else the first one under it that has such a thing.
    std::string Text(std::string_view path);
    bool Interactable(std::string_view path);
    float Fill(std::string_view path);
    // The native calls since last asked; with a method, only the calls of that one.
    Engine::Value::Array Calls(std::string_view method = {});
    std::vector<std::string> TakeErrors();
    // The texts on screen that leave their box, shrank below a readable size or lack a glyph.
    std::vector<std::string> FaultyTexts();
    // Draws NAME.png into the folder that PLAY_SHOTS names; does nothing when it is not set.
    void Shot(const std::string& name);

private:
    Engine::Value Fact(std::string_view path, std::string_view key);

    std::unique_ptr<Driver> driver_;
    std::vector<std::string> errors_;
};

}  // namespace Playtest
