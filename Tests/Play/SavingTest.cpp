// When the game saves: soon after a spend, with the half minute while it plays, and with time away counted once.
#include <gmock/gmock.h>

#include "Engine/Core/Files.h"
#include "Play/HudPlayTest.h"

namespace Playtest {
namespace {

using namespace Game;

class SavingTest : public HudPlayTest {
protected:
    // The number of the last save on disk.
    std::int64_t SavedStamp() const {
        // Reads the file and not the running game, so it changes when a save has really been
        // written. A file that is missing, cannot be parsed or has no stamp gives -1.
        const auto text = Engine::Files::Read(options.data + "/" + DataAsset::kFileName);
        return text ? Engine::Value::Parse(*text).value_or(Engine::Value())["SaveStamp"].AsInt64(-1) : -1;
    }
};

TEST_F(SavingTest, AKillLosesSecondsButNeverASpend) {
    StartWith([](DataAsset& game) {
        for (DataAsset::Scenes& building : game.LScenes) building.s_level = 0;
        game.Coin = {200, 0};
    });
    const std::string upgrade = Hud("Bottom/Upgrade/button");
    // Counts the upgrades made so far through the achievement, which is saved along with the game.
    const auto levels = [] { return DataAsset::Instance().Achievement(AchievementKind::kWorkerUpgrade).number; };
    const int before = levels();
    const std::int64_t stamp = SavedStamp();
    Hold(upgrade, 1.1);
    // More than one step in a single hold, or the next check would say nothing about the steps in
    // between.
    EXPECT_GT(levels(), before + 1);
    EXPECT_EQ(SavedStamp(), stamp) << "not at every step of a hold";
    Wait(2);
    // The stamp goes up by one for each save, so a difference of exactly one means that the whole
    // hold was written together.
    EXPECT_EQ(SavedStamp(), stamp + 1) << "once after it";
    const int upgraded = levels();
    Kill();
    EXPECT_EQ(levels(), upgraded);
}

// A player who spends again and again before the game rests loses no more than the last two seconds of it.
TEST_F(SavingTest, SpendsInARowAreSavedWithinTwoSecondsOfEach) {
    StartWith([](DataAsset& game) {
        for (DataAsset::Scenes& building : game.LScenes) building.s_level = 0;
        game.Coin = {200, 0};
    });
    const auto levels = [] { return DataAsset::Instance().Achievement(AchievementKind::kWorkerUpgrade).number; };
    // One entry for each tap, a second apart, so the position in the list also tells how long
    // before the kill a level was reached.
    std::vector<int> reached;
    for (int tap = 0; tap < 8; ++tap) {
        Tap(Hud("Bottom/Upgrade/button"));
        reached.push_back(levels());
        Wait(1);
    }
    // Without any upgrade the comparison after the kill would hold for no reason.
    ASSERT_GT(reached.back(), reached.front());
    Kill();
    // The third entry from the end is from tap 6 of 8, about three seconds before the kill, so its
    // save was due a second earlier. Later taps may have been saved too, hence at least and not
    // equal.
    EXPECT_GE(levels(), reached[reached.size() - 3]);
}

// Each is done, and the game killed two seconds later.
TEST_F(SavingTest, EverySpendAndGrantOutlivesAKillTwoSecondsLater) {
    const std::string people = Hud("HumanWindow/BG/minman/");
    // Builds a step that opens a window when the case is run and not while the list is being made,
    // when no game has started. It returns true to fit the type of prepare.
    const auto open = [this](const std::string& button) {
        return [this, button] {
            Open(button);
            return true;
        };
    };
    struct Case {
        const char* name;
        std::function<bool()> prepare;
        std::string button;
        // Reads the number that the spend changes, before the tap, after it and once more after
        // the kill.
        std::function<int()> count;
    };
    const std::vector<Case> cases{
        {"worker level", [] { return true; }, Hud("Bottom/Upgrade/button"),
         [] { return DataAsset::Instance().Achievement(AchievementKind::kWorkerUpgrade).number; }},
        {"recruit", open(Hud("Bottom/People")), people + "button",
         [] { return static_cast<int>(DataAsset::Instance().LToyman.size()); }},
        {"re-roll", open(Hud("Bottom/People")), people + "fresh", [] { return DataAsset::Instance().TinyManIndex; }},
        {"achievement claimed", open(Hud("Top/functions/achievement")),
         Hud("AchiveWindow/BG/ScrollView/Viewport/Content/#0/Button"), [] { return DataAsset::Instance().Diamond; }},
    };
    for (const Case& spend : cases) {
        SCOPED_TRACE(spend.name);
        StartWith([](DataAsset& game) {
            for (DataAsset::Scenes& building : game.LScenes) building.s_level = 0;
            game.Coin = {100, 3};
            game.Achievement(AchievementKind::kWorkerUpgrade).number = 10;
        });
        spend.prepare();
        const int before = spend.count();
        Tap(spend.button);
        const int after = spend.count();
        // Makes sure that the tap did something. A button that failed to react would otherwise
        // pass the last check unchanged.
        EXPECT_NE(after, before);
        Wait(2);
        Kill();
        EXPECT_EQ(spend.count(), after);
    }
}

TEST_F(SavingTest, PlaySavesEveryHalfMinuteWhileItEarns) {
    StartWith();
    // A copy and not a reference, as it must keep the old amount through the play and the kill.
    const CoinType atStart = DataAsset::Instance().Coin;
    const std::int64_t stamp = SavedStamp();
    // One second more than the half minute, with no spend that could cause a save of its own.
    Wait(31);
    EXPECT_GT(SavedStamp(), stamp);
    Kill();
    EXPECT_TRUE(GameManager::Greaterthan(DataAsset::Instance().Coin, atStart));
    // Rules out equal amounts, whatever Greaterthan answers for those.
    EXPECT_NE(DataAsset::Instance().Coin, atStart);
}

TEST_F(SavingTest, TimeAwayCountsOnlyPastTheLatestTimeSeen) {
    EditSaves(AfterTutorial);
    EditSaves([](DataAsset& game, CardsData&) {
        // The high limit keeps the cap from hiding a mistake: a day wrongly counted would add 1440
        // minutes to the ten.
        game.OfflineTime = {.time = 10, .maxtime = 100000};
        game.DiamondAdTime = 1000;
    });
    Start();
    const auto minutes = [] { return DataAsset::Instance().OfflineTime.time; };
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Sets the clock back a day and then returns it to where it was. The second step looks
        // like a day away but passes no time that had not been seen already.
        Away(-86400);
        Away(86400);
        EXPECT_EQ(minutes(), 10) << "cycle " << cycle;
    }
    // The cooldown may lose the few seconds really played. A day taken off it would leave nothing
    // of the 1000.
    EXPECT_GT(DataAsset::Instance().DiamondAdTime, 900) << "a clock set back takes nothing either";
    Restart(-86400);
    Restart(86400);
    EXPECT_EQ(minutes(), 10);

    // Play that ends in a kill is no time away.
    Wait(120);
    // Two minutes of play lie between the start and the kill, and they must not turn up as two
    // banked minutes.
    Kill();
    EXPECT_EQ(minutes(), 10);
    Away(600);
    // The 600 seconds are ten real minutes, added to the ten from the start.
    EXPECT_EQ(minutes(), 20);
}

}  // namespace
}  // namespace Playtest
