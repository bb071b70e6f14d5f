/*
 * Plays the game from prepared saves and checks what the world shows at each stage and by day or
 * night, and how time is taken off countdowns and paid as offline minutes. Tests edit the save
 * with EditSaves, then start the game, move play or the clock with Wait, Away, Restart or Kill,
 * and read the save or the node tree. The edit has to come before Start, and the save is fetched
 * again after a restart. Loops over cases edit the save again in each round, and SCOPED_TRACE
 * names the round that failed.
 */
#include <fmt/core.h>

#include <array>

#include "Engine/Core/Files.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Picture.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/Shared/WorldParts.h"
#include "Play/PlayTest.h"

namespace Playtest {
namespace {

using namespace Game;

class WorldTest : public PlayTest {
protected:
    static DataAsset& Saved() { return DataAsset::Instance(); }
    static bool Shown(const Engine::ChildPath& part) { return WorldRoot().Child(part).Active(); }
    // The cooldowns, a building's collectible and an egg, all with `left` seconds to go.
    static void SetCountdowns(DataAsset& game, int left) {
        // The save must already hold a second building and a second insect, so callers set up
        // MiddleGame first.
        game.SpeedUpTime = game.ButterflyTime = game.DragonflyTime = game.LadybirdTime = left;
        game.DiamondAdTime = game.LScenes.at(1).collecttime = left;
        // The egg's countdown is a float, unlike the others, so tests cast it back to int before
        // comparing.
        game.LInsect.at(1).rate = static_cast<float>(left);
    }
    // The tint that the first thing drawn at or under the node is drawn with.
    Engine::Color DrawnTint(std::string_view path) {
        const Engine::Node& node = Find(path);
        // The search follows the order of the draw list, so a node with several drawables is
        // judged by the first of them.
        for (const Engine::DrawItem& item : Engine::BuildDrawList()) {
            if (item.drawable->GetNode().IsUnder(node)) return item.tint;
        }
        // Failing here keeps a hidden or empty node from passing as one that is drawn without a
        // tint.
        throw Failure(fmt::format("nothing is drawn under {}", path));
    }
};

TEST_F(WorldTest, BuildsWhatTheSaveHasReached) {
    // The next building is offered when rewardIndex is buildings - 1: with 3 buildings, stage 1
    // offers nothing and stage 2 does. Four buildings at stage 2 show the repair area, and stage 3
    // brings the second island. With all 8 built nothing more is offered.
    const struct {
        int buildings, rewardIndex;
        bool nextOffered, repairArea, secondIsland;
    } cases[] = {{1, 0, true, false, false},  {2, 0, false, false, false}, {2, 1, true, false, false},
                 {3, 1, false, false, false}, {3, 2, true, false, false},  {4, 2, false, true, false},
                 {4, 3, true, false, true},   {8, 8, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} buildings, stage {}", c.buildings, c.rewardIndex));
        EditSaves([&](DataAsset& game, CardsData& cards) {
            AfterTutorial(game, cards);
            AddBuildings(game, c.buildings);
            game.RewardIndex = c.rewardIndex;
        });
        Start();
        // Scenes count from 0, so with 3 buildings #2 is the last one built and #3 is the one that
        // may be offered.
        EXPECT_TRUE(Active(fmt::format("World/Scenes/#{}/visuals", c.buildings - 1)));
        EXPECT_EQ(Active(fmt::format("World/Scenes/#{}/UI/unlock", c.buildings)), c.nextOffered);
        EXPECT_EQ(Shown(WorldPart::kRepairArea), c.repairArea);
        EXPECT_EQ(Active("World/Island2(Clone)"), c.secondIsland);
        EXPECT_EQ(Active("World/insect_island(Clone)"), c.buildings >= 3);
        EXPECT_EQ(Shown(WorldPart::kBalloon), c.rewardIndex >= 1);
        EXPECT_EQ(Shown(WorldPart::kButterfly), c.buildings >= 2);
        EXPECT_TRUE(Active("UIRoot/Bottom/MainGameUI(Clone)/Bottom"));
        EXPECT_FALSE(Active("UIRoot/Bottom/MainLoading(Clone)") || Active("loading"));
    }
}

TEST_F(WorldTest, NightFallsAfterHalfAnHourAwayAndShowsAtTheNextStart) {
    EditSaves(AfterTutorial);
    Start();
    // The phase changes between 30 and 31 minutes, and absences add up: 1800 seconds keep the day,
    // and 60 more bring the night and set the time back to 0.
    Away(30 * 60);
    EXPECT_EQ(Saved().timesystem.type, DayPhase::kDay);
    Away(60);
    EXPECT_EQ(Saved().timesystem.type, DayPhase::kNight);
    EXPECT_EQ(Saved().timesystem.time, 0);
    // The save already says night, but the running world keeps its look until the next start
    // builds it again.
    EXPECT_FALSE(Shown(WorldPart::kNight));

    Restart();
    EXPECT_FALSE(Shown(WorldPart::kDay));
    EXPECT_TRUE(Active("World/NightDressing/night/#0"));
    EXPECT_FALSE(Active("World/NightDressing/night/#1"));
    // Less red than 0.7 shows that the shade reaches what is drawn, beyond the night nodes being
    // active.
    EXPECT_LT(DrawnTint("World/Detail/#0/#0").r, 0.7);
}

// By night the islands and all on them lie in a cool shade, while windows, lamps and lanterns burn and what floats over
// the world keeps its colours.
TEST_F(WorldTest, NightShadesTheWorldAndLightsItsWindows) {
    const char* const shaded[] = {"World/Island/#1/#0",
                                  "World/Scenes/#0/visuals/house",
                                  "World/Scenes/#7/visuals",
                                  "World/Detail/#1",
                                  "World/Man/#0",
                                  "World/Insect",
                                  "World/Island2(Clone)",
                                  "World/insect_island(Clone)/land",
                                  "World/Island/ship"};
    const char* const kept[] = {"World/Scenes/#0/UI", "World/Scenes/#0/collect", "World/insect_island(Clone)/piggy/#0"};
    const char* const lights[] = {"World/NightDressing/night/#0", "World/NightDressing/night/#7",
                                  "World/Scenes/#1/stars/nightLights", "World/Scenes/#7/stars/nightLights",
                                  "World/insect_island(Clone)/land/nightLights"};
    // This sets the late game once. The rounds below change only the phase and rely on the rest of
    // this save.
    EditSaves([](DataAsset& game, CardsData& cards) {
        LateGame(game, cards);
        game.LScenes.at(0).collecttime = 0;  // its item waits from the start
    });
    for (const bool night : {false, true}) {
        SCOPED_TRACE(night ? "night" : "day");
        EditSaves(
            [&](DataAsset& game, CardsData&) { game.timesystem.type = night ? DayPhase::kNight : DayPhase::kDay; });
        Start();
        for (const char* path : shaded) {
            const Engine::Color tint = DrawnTint(path);
            // Both sides are booleans, so the shade is required by night and ruled out by day. A
            // tint of 0.5, 0.6, 0.8 counts as cool, while an even grey of 0.5 does not, as its
            // blue is no more than its red.
            EXPECT_EQ(tint.r < 0.7f && tint.g < 0.7f && tint.b > tint.r + 0.2f, night) << path;
            // By day the tint must be exactly the default colour, which also catches a faint shade
            // that the line above lets through.
            EXPECT_EQ(tint == Engine::Color{}, !night) << path;
        }
        // These are checked in both rounds, so the night may not touch them at all.
        for (const char* path : kept) EXPECT_EQ(DrawnTint(path), Engine::Color{}) << path;
        // Added light takes no tint.
        for (const char* path : lights) {
            EXPECT_EQ(Active(path), night) << path;
            // This runs by day too, when the lights are inactive, so Find has to reach inactive
            // nodes.
            EXPECT_TRUE(Find(path).FindBelow<Engine::Picture>()->additive) << path;
        }
    }
}

// However the game is left and entered, 600 seconds away come off every countdown once.
TEST_F(WorldTest, EachAbsenceCountsOnce) {
    // `seconds` is what must come off in total. In the case left while loading, 400, 100 and 100
    // make 600, though the game was never fully started in between. Setting the clock back must
    // take nothing off.
    const struct {
        const char* name;
        std::function<void()> leave;
        int seconds;
    } cases[] = {
        {"focus", [&] { Away(600); }, 600},
        {"restart", [&] { Restart(600); }, 600},
        {"left while loading", [&] { Restart(400, 0.05), Away(100), Restart(100); }, 600},
        {"clock set back", [&] { Away(-5000), Restart(-5000); }, 0},
    };
    // Starting and playing take some seconds themselves, and kPlayed is the slack for them: after
    // 600 seconds away a countdown of 1000 must stand between 388 and 400.
    constexpr int kLeft = 1000, kPlayed = 12;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditSaves([](DataAsset& game, CardsData& cards) {
            MiddleGame(game, cards);
            SetCountdowns(game, kLeft);
            game.OfflineTime.time = 0;
        });
        Start();
        c.leave();
        // Taken after leave(), since a case may restart the game and so replace the save.
        const DataAsset& game = Saved();
        for (const int left :
             {game.SpeedUpTime, game.ButterflyTime, game.DragonflyTime, game.LadybirdTime, game.DiamondAdTime,
              game.LScenes[1].collecttime, static_cast<int>(game.LInsect[1].rate)}) {
            EXPECT_LE(left, kLeft - c.seconds);
            EXPECT_GE(left, kLeft - c.seconds - kPlayed);
        }
        EXPECT_LE(game.OfflineTime.time, c.seconds / 60);
        // The case with three absences sets this bound: 400, 100 and 100 seconds give 6 + 1 + 1 =
        // 8 whole minutes, not 10.
        EXPECT_GE(game.OfflineTime.time, c.seconds / 60 - 2);  // each absence drops its odd seconds
    }
}

// Play while the clock is behind the latest time seen is play: once the clock is put right it does not count again as
// time away, however the game was left, and a clock set back neither pays nor takes anything. Each countdown falls by
// the seconds that passed, once.
TEST_F(WorldTest, PlayBehindASetBackClockCountsOnce) {
    constexpr int kDay = 86400, kHour = 3600;
    // minutesAway counts just the time beyond the latest seen. In the case put right past, the
    // clock goes back a day, runs 600 seconds and goes on by a day and an hour, so 3600 seconds
    // are time away and 60 minutes are paid.
    const struct {
        const char* name;
        std::function<void()> play;
        int minutesAway;
        int lost;  // a kill loses the part of a second that a countdown had run
    } cases[] = {
        {"away", [&] { Away(-kDay), Wait(600), Away(kDay); }, 0, 0},
        {"restart", [&] { Restart(-kDay), Wait(600), Restart(kDay); }, 0, 0},
        {"away, then restart", [&] { Away(-kDay), Wait(600), Restart(kDay); }, 0, 0},
        {"restart, then away", [&] { Restart(-kDay), Wait(600), Away(kDay); }, 0, 0},
        {"back twice", [&] { Away(-kDay), Wait(300), Restart(-kDay), Wait(300), Away(2 * kDay); }, 0, 0},
        {"put right in two steps", [&] { Away(-kDay), Wait(300), Away(kDay / 2), Wait(300), Away(kDay / 2); }, 0, 0},
        {"put right past", [&] { Away(-kDay), Wait(600), Away(kDay + kHour); }, 60, 0},
        {"an hour away while behind", [&] { Away(-kDay), Wait(300), Away(kHour), Wait(300), Away(kDay); }, 60, 0},
        {"killed while behind", [&] { Restart(-kDay), Wait(600), Kill(), Wait(100), Restart(kDay); }, 0, 1},
        {"put right, then left on the half seconds",
         [&] {
             // Six half seconds, each ended by an absence of no length, make 3 seconds, so the
             // countdowns must fall by 303. Dropping the part second at each absence would leave
             // them 3 too high.
             Away(-kDay), Wait(300), Away(kDay);
             for (int i = 0; i < 6; ++i) Wait(0.5), Away(0);
         },
         0, 0},
    };
    // More than the two days, 172800 seconds, that the clock jumps in one case, so a jump counted
    // by mistake shows in full before a countdown runs out.
    constexpr int kLeft = 200000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditSaves([](DataAsset& game, CardsData& cards) {
            MiddleGame(game, cards);
            game.SpeedUpTime = game.DiamondAdTime = game.ButterflyTime = kLeft;
            // The high cap keeps a wrongly paid day, 1440 minutes, from being cut down to a
            // smaller number.
            game.OfflineTime = {.time = 0, .maxtime = 100000};
        });
        Start();
        // A restart makes the save anew.
        const auto countdowns = [] {
            const DataAsset& game = Saved();
            return std::array{game.SpeedUpTime, game.DiamondAdTime, game.ButterflyTime};
        };
        // Measured after Start, so the time that loading takes is in neither the stamps nor the
        // countdowns.
        const std::int64_t start = GameManager::GetStamp(true);
        const std::array left = countdowns();
        c.play();
        // The jumps cancel out: -86400 + 600 + 86400 leaves 600. This difference is what every
        // countdown is held against.
        const int elapsed = static_cast<int>(GameManager::GetStamp(true) - start);
        EXPECT_EQ(Saved().OfflineTime.time, c.minutesAway);
        const std::array now = countdowns();
        for (size_t i = 0; i < now.size(); ++i) {
            // No countdown may fall by more than the elapsed time. It may fall short by `lost`,
            // which is 0 except after a kill.
            EXPECT_LE(left[i] - now[i], elapsed) << i;
            EXPECT_GE(left[i] - now[i], elapsed - c.lost) << i;
        }
    }
}

// Every start and every return of the focus goes on with each countdown where the time away left it, so that across
// them each falls by the seconds that passed, once; the trip's event counts from the start, not from when the game is
// shown.
TEST_F(WorldTest, EachSecondCountsOnceAcrossStarts) {
    const struct {
        const char* name;
        std::function<void()> play;
    } cases[] = {
        {"restarts", [&] { Restart(), Restart(), Restart(), Restart(); }},
        {"short aways", [&] { Away(0), Wait(0.5), Away(0), Wait(0.5), Away(0), Wait(0.5), Away(0), Wait(0.5); }},
        {"a restart after time away", [&] { Restart(605); }},
        {"restarts after time away", [&] { Restart(605, 7), Restart(30, 3), Restart(1); }},
        {"aways", [&] { Away(60), Wait(3), Away(0), Wait(2), Away(605), Wait(1); }},
        {"aways and restarts", [&] { Away(30), Restart(), Away(0), Restart(45), Wait(2), Away(1), Restart(2, 1); }},
    };
    // Far longer than any case plays, and still a whole number that the egg's float holds exactly.
    constexpr int kLeft = 100000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditSaves([](DataAsset& game, CardsData& cards) {
            MiddleGame(game, cards);
            SetCountdowns(game, kLeft);
            // A trip in the middle of its event, with its full time to go, so that the ship's
            // countdown runs beside the others.
            game.shipdata = {.state = TripState::kTravelling,
                             .islandid = 1,
                             .step = TripStep::kEvent,
                             .eventid1 = 1,
                             .eventid2 = 2,
                             .eventid = 1,
                             .time = kLeft,
                             .isshow = true,
                             .total = kLeft};
        });
        Start();
        // Reads the save anew at each call, because the cases replace it by restarting.
        const auto countdowns = [] {
            const DataAsset& game = Saved();
            return std::array{game.SpeedUpTime,   game.ButterflyTime,
                              game.DragonflyTime, game.LadybirdTime,
                              game.DiamondAdTime, game.LScenes[1].collecttime,
                              game.shipdata.time, static_cast<int>(game.LInsect[1].rate)};
        };
        const std::int64_t start = GameManager::GetStamp(true);
        const std::array left = countdowns();
        c.play();
        const int elapsed = static_cast<int>(GameManager::GetStamp(true) - start);
        const std::array now = countdowns();
        // No slack here, so one second lost or counted twice at any start fails. The number
        // printed is the place in countdowns(): 5 is the collectible, 6 the trip and 7 the egg.
        for (size_t i = 0; i < now.size(); ++i) EXPECT_EQ(left[i] - now[i], elapsed) << i;
    }
}

TEST_F(WorldTest, AnAbsenceCountsWhenTheGameIsQuitWithoutFocus) {
    EditSaves(AfterTutorial);
    Start();
    // The focus is lost and not given back, so the absence has to be counted by the next start.
    Engine::Runtime::Current().SetFocus(false);
    // Moving the stamp back 600 seconds has the effect of ten minutes away without touching the
    // clock.
    Saved().OfflineStamp -= 600;
    Restart();
    EXPECT_EQ(Saved().OfflineTime.time, 10);
}

TEST_F(WorldTest, OfflineMinutesAreCappedAndBeginAfterTheTutorial) {
    EditSaves(AfterTutorial);
    Start();
    // 4e9 seconds are more than a signed 32-bit integer holds, 2147483647, so the time must be
    // capped before it is narrowed. The collectible stops at 0 and does not go below.
    Away(4e9);
    EXPECT_EQ(Saved().OfflineTime.time, Saved().OfflineTime.maxtime);
    EXPECT_EQ(Saved().LScenes[0].collecttime, 0);

    EditSaves([](DataAsset& game, CardsData&) {
        // The tutorial is still running at this step, so the ten minutes away must pay nothing.
        // The time is cleared too, as the first half left it at the cap.
        game.Sguide = DataAsset::GuideState::step9;
        game.Coin = {};
        game.OfflineTime.time = 0;
    });
    Start();
    Away(600);
    EXPECT_EQ(Saved().OfflineTime.time, 0);
}

TEST_F(WorldTest, LosingTheFocusSaves) {
    EditSaves(AfterTutorial);
    Start(10);
    Engine::Runtime::Current().SetFocus(false);
    // After 10 seconds of play the stamp must be that of losing the focus, not that of the start.
    EXPECT_GT(Saved().OfflineStamp, options.now + 9);
    // The whole file is compared with the save in memory, so anything changed after writing would
    // fail here.
    EXPECT_EQ(Engine::Files::Read(options.data + "/" + DataAsset::kFileName), Saved().ToJson());
}

}  // namespace
}  // namespace Playtest
