// What the tests of the two airship windows share.
#pragma once

#include <string>

#include "Engine/Core/Files.h"
#include "Play/PlayTest.h"
#include "Play/ReadySaves.h"
#include "Play/Trips.h"

namespace Playtest {

class AirshipPlayTest : public PlayTest {
protected:
    static constexpr const char* kPassenger = "World/Island/ship/traveller";

    explicit AirshipPlayTest(std::string window) : window_(std::move(window)) {}

    static Game::DataAsset& Save() { return Game::DataAsset::Instance(); }
    static Game::CardsData& Cards() { return Game::CardsData::Instance(); }
    static int& Trips(Game::DataAsset& game) { return game.Achievement(Game::AchievementKind::kTrip).number; }

    // A save as it is on the disk.
    Engine::Value Saved(const char* file) const {
        return Engine::Value::Parse(Engine::Files::Read(options.data + "/" + file).value()).value();
    }

    // These take paths from the window's root.
    std::string In(const std::string& path) const { return window_ + "/" + path; }
    bool Shows(const std::string& path) { return Active(In(path)); }
    std::string Reads(const std::string& path) { return Text(In(path)); }
    void Press(const std::string& path) {
        Tap(In(path));
        Wait(0.5);
    }
    // Takes the screenshot, and expects every text to fit.
    void Look(const std::string& name) {
        Shot(name);
        EXPECT_EQ(FaultyTexts(), std::vector<std::string>{}) << name;
    }

    void TapAirship() {
        WaitUntil("the airship docks", [&] { return Active(kAirshipButton); });
        ReachAndTap(kAirshipButton);
        Wait(0.5);
    }

private:
    std::string window_;
};

}  // namespace Playtest
