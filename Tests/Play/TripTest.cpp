// A trip from the HUD's notice to the homecoming: its events, its stars and its box.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Files.h"
#include "Game/Data/Limits.h"
#include "Game/UI/Travel/Trip/TripRules.h"
#include "Game/UI/Travel/TripPrizes.h"
#include "Play/HudPlayTest.h"
#include "Play/Trips.h"

namespace Playtest {
namespace {

using namespace Game;
using TripRecord = DataAsset::ShipData;

// Plays airship trips by taps and checks the trip record, the prizes, the windows and the files.
// While travelling, a trip alternates between two steps: kChoosing offers two events, and kEvent
// runs the chosen one until its time is 0 and its stars are collected. The stars add up in
// rewardindex and decide the level of the box, kept in rewardtype. Opening the box turns the state
// from kTravelling to kBack, and the homecoming docks the ship. Most tests enter in the middle
// through StartTravelling, while others play from the departure. The trip record is live and
// shared, so values needed for a comparison are copied before the step that changes them.
constexpr int kMeadow = 1;
// The items of all islands lie in one list, island after island; with 10 to an island, those of
// island 1 begin at index 10.
constexpr int kFirstItem = kMeadow * kRoomItemsPerIsland;

class TripTest : public HudPlayTest {
protected:
    // A reference into the live save, which a restart fills anew. Copy the record to compare it
    // across one.
    static TripRecord& Trip() { return Saved().shipdata; }
    static DataAsset::IslandData& Won() { return Saved().IslandList[kMeadow]; }
    static int Trips() { return Saved().Achievement(AchievementKind::kTrip).number; }
    static std::string In(const std::string& path) { return kTripWindow + path; }
    static std::string Slot(int i, const std::string& part) {
        return In(fmt::format("boxreward_window/reward/#{}/{}", i, part));
    }

    // Starts during a later trip, with the events 1 and 2 on offer, and opens its window.
    void StartTravelling(const std::function<void(DataAsset&, CardsData&)>& edit) {
        EditSaves([&](DataAsset& game, CardsData& cards) {
            // Tests call this several times. Buildings that exist already mean the middle game is
            // in place, so progress from earlier calls is kept unless edit changes it.
            if (game.LScenes.empty()) MiddleGame(game, cards);
            // Any number above zero will do to avoid the first trip, which has its own guide and a
            // fixed keepsake.
            game.Achievement(AchievementKind::kTrip).number = 3;
            game.LToyman[0].energy = 50;
            // Fields not named here go back to their defaults, so no stars, result or time remain
            // from an earlier call. isshow marks the guide as seen; with false it would cover the
            // events.
            game.shipdata = {.state = TripState::kTravelling,
                             .islandid = kMeadow,
                             .step = TripStep::kChoosing,
                             .eventid1 = 1,
                             .eventid2 = 2,
                             .isshow = true};
            // Runs last, so a test can override anything set above.
            edit(game, cards);
        });
        Start();
        OpenTrip(GetDriver());
    }

    static void SetEvent(TripRecord& trip, int event, bool won, int seconds) {
        trip.step = TripStep::kEvent;
        trip.eventid = event;
        trip.result = won;
        // Zero seconds means that the event is over and its result is waiting to be collected.
        trip.time = seconds;
    }

    static void FillBox(TripRecord& trip, int level) {
        trip.rewardtype = level;
        // Gives the fewest stars that fit the level: 0, 2, 6 and 10 for levels 0 to 3. The max
        // keeps level 0 from becoming -2.
        trip.rewardindex = std::max(level * 4 - 2, 0);
    }

    Engine::Skeleton& Figure(const std::string& path) { return Find(In(path)).Get<Engine::Skeleton>(); }

    void Look(const std::string& name) {
        Shot("trip-" + name);
        // Checks the texts on screen along with the picture, so a test that only looks at a window
        // still fails on a faulty text.
        EXPECT_EQ(FaultyTexts(), std::vector<std::string>{}) << name;
    }
};

TEST_F(TripTest, TheFirstTripIsGuidedShortAndBringsTheFirstKeepsake) {
    StartWith();
    const float energy = Saved().LToyman[0].energy;
    Depart(GetDriver());
    Open(kTripNotice);
    // The steps must be closed in this order, and the events can't be tapped until the last one is
    // gone.
    for (const std::string step : {"guid1", "guid2", "guid3"}) {
        Look(step);
        EXPECT_FALSE(CanTap(In("BG/step1/event/event_up")));
        Open(In(step + "/#0"));
    }
    EXPECT_TRUE(Active(In("BG/step1/event/click")));
    EXPECT_FALSE(Active(In("BG/box_reward/button")));

    // Kept now because the choice is checked against it after the tap.
    const int offered = Trip().eventid1;
    Tap(In("BG/step1/event/event_up"));
    Wait(5.5);
    EXPECT_EQ(Trip().eventid, offered);
    EXPECT_EQ(Saved().LToyman[0].energy, energy - 10);
    // The event lasts 15 seconds, so with 9 left the bar stands at (15 - 9) / 15 = 0.4.
    EXPECT_EQ(Text(In("BG/step2/progress/Text")), "00:09");
    EXPECT_NEAR(Fill(In("BG/step2/progress")), 0.4, 0.01);
    // After a restart both bars go on against the event's own length.
    Restart();
    OpenTrip(GetDriver());
    // Worked out from the time in the record, since the restart itself takes a while. The
    // tolerance of 0.07 is about one second out of 15.
    const float share = static_cast<float>(15 - Trip().time) / 15;
    EXPECT_NEAR(Fill(In("BG/step2/progress")), share, 0.07);
    EXPECT_NEAR(Fill(kTripNotice + "/progress/fill"), share, 0.07);
    Wait(10.5);
    EXPECT_TRUE(Active(In("BG/step2/reward/click")));
    CollectStars(GetDriver());

    OpenBox(GetDriver());
    // The first trip's keepsake isn't drawn at random: it is the island's first one.
    EXPECT_EQ(CardsData::Instance().RoomItemList[kFirstItem], RoomItemState::kFound);
    EXPECT_EQ(Won().special, 1);
    ComeHome(GetDriver());
    Open(kShipWindow + "BG/close");
    EXPECT_EQ(Trip().state, TripState::kDocked);
    EXPECT_EQ(Trips(), 1);
    EXPECT_EQ(Saved().Diamond, 500);
    // The trip window must let go of the camera when the trip is over.
    EXPECT_FALSE(CameraHeld());
}

TEST_F(TripTest, EveryEventIsActedOutAndPaysItsStars) {
    for (int event = 1; event <= kTripEventCount; ++event) {
        for (const bool won : {true, false}) {
            const std::string name = fmt::format("event{}-{}", event, won ? "won" : "lost");
            SCOPED_TRACE(name);
            StartTravelling([&](DataAsset& game, CardsData&) {
                game.shipdata.manid = event % 8;
                // Starts with one star, so that the stars paid below can be told apart from a
                // record that was reset.
                game.shipdata.rewardindex = 1;
                SetEvent(game.shipdata, event, won, 8);
            });
            EXPECT_EQ(Figure("BG/step2/role").AnimationName(), fmt::format("event{}", event));
            EXPECT_FALSE(Active(In("BG/box_reward/button")));
            // The two runs of an event are pictured at different moments of its acting.
            Wait(won ? 0 : 2);
            Look(name + "-acting");

            // Waits for the game to end the event by itself instead of for a fixed time.
            WaitUntil("the result", [&] { return Active(In("BG/step2/reward")); });
            Wait(1.2);
            Look(name);
            EXPECT_EQ(Figure("BG/step2/icon").AnimationName(), won ? "success" : "fail");
            EXPECT_EQ(Active(In("BG/step2/sucess")), won);
            EXPECT_NE(Active(In("BG/step2/fail")), won);

            CollectStars(GetDriver());
            // A lost event pays 1 star, a won odd one 2 and a won even one 4. With the star from
            // the start that makes 2, 3 or 5, which all belong to the second box level, as checked
            // next.
            EXPECT_EQ(Trip().rewardindex - 1, !won ? 1 : event % 2 == 1 ? 2 : 4);
            EXPECT_EQ(Figure("BG/box_reward/box").SkinName(), "level2");
            // The new offer keeps its order: an odd event first, an even one second.
            EXPECT_EQ(Trip().eventid1 % 2, 1);
            EXPECT_EQ(Trip().eventid2 % 2, 0);
            EXPECT_TRUE(CanTap(In("BG/box_reward/button")));
        }
    }
}

TEST_F(TripTest, TheDrawsHaveTheirOdds) {
    const auto share = [](const std::function<bool()>& draw) {
        // With 4000 draws the standard deviation is at most 0.008, so the tolerance of 0.025 used
        // below is more than three of them.
        constexpr int kDraws = 4000;
        int hits = 0;
        for (int i = 0; i < kDraws; ++i) hits += draw();
        return static_cast<double>(hits) / kDraws;
    };
    StartTravelling([](DataAsset&, CardsData&) {});

    // Odd events succeed more often than even ones, and 12 points of experience add 0.1 to both:
    // 0.7 becomes 0.8 and 0.3 becomes 0.4.
    for (const auto& [exp, event, odds] : {std::tuple{0, 1, 0.7}, {0, 2, 0.3}, {12, 9, 0.8}, {12, 10, 0.4}}) {
        Saved().LToyman[0].exp = exp;
        const auto succeeds = [event = event] {
            // Beginning an event costs energy, so it is refilled for every draw.
            Saved().LToyman[0].energy = 10;
            Game::Trip::BeginEvent(event);
            return Trip().result == 1;
        };
        EXPECT_NEAR(share(succeeds), odds, 0.025) << "event " << event;
    }
    // The counts are what has been found already. With all 8 eggs found none may be drawn, and
    // with all 10 postcards found an egg is certain as long as one is left.
    for (const auto& [postcards, eggs, odds] : {std::tuple{7, 2, 0.673}, {9, 8, 0.0}, {10, 7, 1.0}, {10, 8, 0.0}}) {
        Won().story = postcards;
        Won().egg = eggs;
        const double drawn = share([] { return DrawPostcardOrEgg(kMeadow) == Prize::kEgg; });
        // Where the odds are zero the tolerance is too: a single egg in 4000 draws fails the test.
        EXPECT_NEAR(drawn, odds, odds == 0 ? 0 : 0.025) << postcards << " postcards, " << eggs << " eggs";
    }
}

TEST_F(TripTest, ATiredTravellerNeedsAWholeAdvertisement) {
    StartTravelling([](DataAsset& game, CardsData&) {
        // An event takes 10, so 5 is too little to begin one.
        game.LToyman[0].energy = 5;
        game.LToyman[0].exp = 12;
    });
    Look("tired");
    EXPECT_EQ(Text(In("BG/step1/role/info/lv")), "Lv3");
    EXPECT_EQ(Text(In("BG/step1/role/info/lv_rate")), "Luck +10%");
    Tap(In("BG/step1/event/event_down"));
    // The tap on an event must have had no effect.
    EXPECT_EQ(Trip().step, TripStep::kChoosing);

    Open(In("BG/step1/ebtn"));
    Open("Native/Ad/close");
    // Closing the advertisement early earns nothing.
    EXPECT_EQ(Saved().LToyman[0].energy, 5);
    Tap(In("BG/step1/ebtn"));
    Wait(4);
    // Watching to the end adds 50 to the 5 that were left.
    EXPECT_EQ(Text(In("BG/step1/role/info/energy_num")), "55");
    EXPECT_FALSE(Active(In("BG/step1/ebtn")) || Active(In("BG/step1/role/lack")));

    Tap(In("BG/step1/event/event_down"));
    EXPECT_EQ(Trip().eventid, 2);
    // 55 less the 10 for the event.
    EXPECT_EQ(Saved().LToyman[0].energy, 45);
}

TEST_F(TripTest, AnEventCountsOnceWithoutItsWindow) {
    // Compares seconds waited with seconds taken off the event. If both window and HUD counted it
    // down, or a restart or change of language left a second countdown running, the difference
    // would be near 20. The notice must show the same time in minutes and seconds, for example 75
    // as 01:15.
    const auto expectTenSecondsPass = [&](const char* when) {
        const int before = Trip().time;
        Wait(10);
        EXPECT_NEAR(before - Trip().time, 10, 1) << when;
        EXPECT_EQ(Text(kTripNotice + "/#0/#1"), fmt::format("{:02}:{:02}", Trip().time / 60, Trip().time % 60)) << when;
    };
    StartTravelling([](DataAsset&, CardsData&) {});
    StartEvent(GetDriver(), EventChoice::kEasy);
    Open(In("BG/Title/close"));
    expectTenSecondsPass("closed");
    Restart();
    expectTenSecondsPass("restarted");
    ChangeLanguage(Language::kKorean);
    expectTenSecondsPass("in another language");
    OpenTrip(GetDriver());
    expectTenSecondsPass("opened again");

    // Longer than what is left of the event, so its result must be waiting on return.
    Away(500);
    Wait(2);
    EXPECT_TRUE(Active(In("BG/step2/reward")));
}

TEST_F(TripTest, ReopeningTheWindowAroundAResultPaysItOnce) {
    // Leaves and comes back within a moment, while the window's animations are still under way.
    const auto reopen = [&] {
        TapWhenReady(In("BG/Title/close"));
        Tap(kTripNotice);
        Wait(0.2);
    };
    StartTravelling([](DataAsset& game, CardsData&) { SetEvent(game.shipdata, 2, true, 0); });
    Wait(1);
    // The second opening's star button is still on its way when the first one's is tapped.
    reopen();
    reopen();
    TapWhenReady(In("BG/step2/reward"));
    Wait(0.6);
    EXPECT_FALSE(Active(In("BG/step2/reward")));
    Wait(1);
    // One payment for a won even event, counted from zero; a second payment would make it 8.
    EXPECT_EQ(Trip().rewardindex, 4);

    // The next event begins before the stars have landed.
    StartTravelling([](DataAsset& game, CardsData&) { SetEvent(game.shipdata, 1, true, 0); });
    Wait(1);
    Tap(In("BG/step2/reward"));
    reopen();
    // Tapped at once after reopening, so the stars of event 1 are still in flight as the next
    // event begins.
    Tap(In("BG/step1/event/event_up"));
    Wait(2);
    // The 2 stars of event 1 must be there exactly once and must not be lost to the new event.
    EXPECT_EQ(Trip().rewardindex, 2);
    EXPECT_TRUE(Active(In("BG/step2/progress")));
    // The box can't be opened while an event is running.
    EXPECT_FALSE(Active(In("BG/box_reward/button")));
}

TEST_F(TripTest, EachBoxHoldsARewardForEachOfItsLevels) {
    for (int level = 0; level <= kLastBoxLevel; ++level) {
        SCOPED_TRACE(level);
        StartTravelling([&](DataAsset& game, CardsData& cards) {
            // Clears what the box could give, so that whatever is found afterwards came out of it.
            FillBox(game.shipdata, level);
            std::ranges::fill(cards.RoomItemList, RoomItemState::kNotFound);
            game.IslandList[kMeadow].special = 0;
            game.Diamond = 0;
        });
        const int cardsAndEggs = Won().story + Won().egg;
        Look(fmt::format("box{}-full", level));
        Open(In("BG/box_reward/button"));
        Look(fmt::format("box{}-asked", level));
        // Declining the question must leave the trip as it was.
        Open(In("boxconfirm_window/BG/Tile/close"));
        EXPECT_EQ(Trips(), 3);

        OpenBox(GetDriver());
        Wait(1);
        Open(Slot(0, "#2"));
        Look(fmt::format("box{}-open", level));
        EXPECT_EQ(Figure("boxreward_window/box").SkinName(), fmt::format("level{}", level + 1));
        EXPECT_TRUE(Text(In("boxreward_window/detail/des")).starts_with("A keepsake"));
        // A box of level n fills the slots 0 to n: a level 0 box has one reward, a level 3 box
        // four.
        for (int i = 0; i <= kLastBoxLevel; ++i) EXPECT_EQ(CanTap(Slot(i, "#2")), i <= level) << i;

        // Within an island the first six keepsakes are the common ones and the last four the rare
        // ones.
        const auto items = CardsData::Instance().RoomItemList.begin() + kFirstItem;
        const auto rare = std::count(items + 6, items + 10, RoomItemState::kFound);
        // Every box holds exactly one common keepsake.
        EXPECT_EQ(std::count(items, items + 6, RoomItemState::kFound), 1);
        EXPECT_EQ(Won().story + Won().egg - cardsAndEggs, level >= 1);
        // Beyond level 1, each further level gives a rare keepsake or diamonds, so level 2 counts
        // one of these and level 3 two. Diamonds count once, whatever their amount.
        EXPECT_EQ(rare + (Saved().Diamond > 0), std::max(level - 1, 0));
        // If there are diamonds, level 2 gives 10 and level 3 gives 20.
        EXPECT_TRUE(Saved().Diamond == 0 || Saved().Diamond == level * 10 - 10) << Saved().Diamond;

        // Both files hold the outcome at once, in case the game never gets to quit.
        EXPECT_EQ(Engine::Files::Read(options.data + "/" + CardsData::kFileName), CardsData::Instance().ToJson());
        // The game's own save is compared entry by entry, for the entries that a trip's outcome
        // goes into.
        const auto file = Engine::Value::Parse(Engine::Files::Read(options.data + "/" + DataAsset::kFileName).value());
        const auto live = Engine::Value::Parse(Saved().ToJson());
        for (const char* key : {"shipdata", "IslandList", "Diamond", "AchieveLevel"}) {
            EXPECT_EQ((*file)[key], (*live)[key]) << key;
        }
    }
}

TEST_F(TripTest, AKeepsakeFoundAgainIsPaidOutAndEggsWaitForTheirIsland) {
    StartTravelling([](DataAsset& game, CardsData& cards) {
        FillBox(game.shipdata, 1);
        game.Achievement(AchievementKind::kTrip).number = 0;  // which makes the keepsake the first one
        // The insect island is the next unlock and not yet owned. With all postcards found, an egg
        // would be the only thing left to give, and it has nowhere to go.
        game.RewardIndex = UnlockStage::kInsectIsland;
        game.LInsect.resize(1);
        game.IslandList[kMeadow].story = kPostcardsPerIsland;
        game.IslandList[kMeadow].special = kRoomItemsPerIsland;
        std::ranges::fill(cards.RoomItemList, RoomItemState::kPlaced);
    });
    // The first keepsake is worth 200 seconds of income, as in the payout table of the next test.
    const CoinType refund = GameManager::Mul(Saved().SecCoin, 200);
    // A lower bound: the second reward and the running income come on top, so the check below asks
    // for more than this.
    const CoinType least = GameManager::Add(Saved().Coin, refund);
    OpenBox(GetDriver());
    Look("found-again");
    EXPECT_EQ(Text(Slot(0, "num")), GameManager::CoinTypetToString(refund));
    EXPECT_TRUE(GameManager::Greaterthan(Saved().Coin, least));
    EXPECT_EQ(Text(Slot(1, "tip")), "Found again");
    // The egg held back must not count as found, or the island could never be completed.
    EXPECT_EQ(Won().egg, 0);
    EXPECT_EQ(Won().special, kRoomItemsPerIsland);
    // A repeated find must not turn a keepsake that stands in its room back into one merely found.
    EXPECT_EQ(CardsData::Instance().RoomItemList[kFirstItem], RoomItemState::kPlaced);
}

TEST_F(TripTest, EachKeepsakeFoundAgainHasItsOwnPayout) {
    // By keepsake: so many seconds of income, or so many heart gifts.
    constexpr std::array<std::pair<int, int>, kRoomItemsPerIsland> kPayouts{
        {{200, 0}, {0, 100}, {200, 0}, {200, 0}, {0, 100}, {400, 0}, {400, 0}, {0, 200}, {0, 300}, {600, 0}}};
    std::set<int> seen;
    // A box shows just a few keepsakes, so new seeds are tried until each of the ten has turned
    // up. The limit of 40 turns a keepsake that is never drawn into a failure instead of an
    // endless loop.
    for (options.seed = 1; seen.size() < kPayouts.size(); ++options.seed) {
        ASSERT_LT(options.seed, 40u);
        StartTravelling([](DataAsset& game, CardsData& cards) {
            FillBox(game.shipdata, kLastBoxLevel);
            game.IslandList[kMeadow].story = kPostcardsPerIsland;
            game.IslandList[kMeadow].egg = kEggsPerIsland;
            // With everything found already, all keepsakes drawn are paid out instead of kept.
            std::ranges::fill(cards.RoomItemList, RoomItemState::kPlaced);
            // Nothing earns by itself.
            for (DataAsset::Scenes& building : game.LScenes) building.s_level = 0;
            game.LToyman.resize(1);
            game.Coin = game.Heart = {};
            // 0.5 and 0.25 are exact in binary, so the sums can be compared without a tolerance:
            // 200 seconds pay exactly 100 coins, and 100 gifts exactly 25 hearts.
            game.SecCoin = {0.5f, 0};
            game.eHeart = {0.25f, 0};
        });
        // Drops the calls recorded so far, so that the log below holds this box alone.
        Calls();
        OpenBox(GetDriver());
        std::pair<float, float> paid;
        for (const Engine::Value& event : Calls("LogEvent")) {
            if (event[2].AsString() != "获得收藏品") continue;
            // The log names the keepsake by its place in the list of all islands; taking off
            // kFirstItem gives its row in the table. One box can log several, and their payouts
            // add up.
            const int keepsake = std::stoi(event[3].AsString()) - kFirstItem;
            seen.insert(keepsake);
            paid.first += 0.5f * static_cast<float>(kPayouts.at(keepsake).first);
            paid.second += 0.25f * static_cast<float>(kPayouts.at(keepsake).second);
        }
        EXPECT_EQ(std::pair(Saved().Coin.number, Saved().Heart.number), paid) << "seed " << options.seed;
    }
}

TEST_F(TripTest, ARestartAtAnyMomentLosesNothingAndGrantsNothingTwice) {
    const auto restart = [&](const char* moment, TripState state) {
        // A copy, because the restart loads new values into the live object.
        const CardsData cards = CardsData::Instance();
        Restart();
        EXPECT_EQ(Trip().state, state) << moment;
        // The quit has saved once more.
        CardsData after = CardsData::Instance();
        // The stamp differs after any save, so it is evened out before the texts are compared.
        after.SaveStamp = cards.SaveStamp;
        EXPECT_EQ(after.ToJson(), cards.ToJson()) << moment;
        EXPECT_FALSE(Active("World/Man/#0")) << moment << ": the traveller is aboard";
    };
    StartWith([](DataAsset& game) { game.Achievement(AchievementKind::kTrip).number = 3; });
    const float energy = Saved().LToyman[0].energy;
    Depart(GetDriver());
    restart("flying out", TripState::kTravelling);

    OpenTrip(GetDriver());
    // Copied so that the offer after the restart can be compared with it: restarting must not be a
    // way to draw other events.
    const TripRecord offer = Trip();
    restart("choosing", TripState::kTravelling);
    OpenTrip(GetDriver());
    EXPECT_EQ(Trip().eventid1, offer.eventid1);
    EXPECT_EQ(Trip().eventid2, offer.eventid2);

    StartEvent(GetDriver(), EventChoice::kDaring);
    // The daring event pays 4 stars when won and 1 when lost. The outcome is drawn, so the later
    // checks follow from this number.
    const int points = Trip().result == 1 ? 4 : 1;
    restart("event running", TripState::kTravelling);
    WaitUntil(
        "the event ends", [&] { return Trip().time == 0; }, 130);
    restart("result waiting", TripState::kTravelling);
    OpenTrip(GetDriver());
    TapWhenReady(In("BG/step2/reward"));
    restart("stars flying", TripState::kTravelling);
    // The stars count from the tap on, not from their landing.
    EXPECT_EQ(Trip().rewardindex, points);
    EXPECT_EQ(Trip().step, TripStep::kChoosing);

    OpenTrip(GetDriver());
    Open(In("BG/box_reward/button"));
    Open(In("boxconfirm_window/BG/Tile/button"));
    restart("box rattling", TripState::kTravelling);
    // A box that is only rattling has given nothing yet and can be opened again after the restart.
    EXPECT_EQ(Won().special, 0);
    OpenTrip(GetDriver());
    OpenBox(GetDriver());
    // From here on the rewards are granted and the trip is on its way back, so the box can't be
    // opened a second time.
    restart("rewards on show", TripState::kBack);
    restart("flying home", TripState::kBack);

    ComeHome(GetDriver());
    EXPECT_TRUE(Active("World/Man/#0"));
    EXPECT_EQ(Trips(), 4);
    EXPECT_EQ(Won().special, 1);
    // With 4 stars the box reaches its second level and adds a postcard or an egg; with 1 it stays
    // at the first and doesn't.
    EXPECT_EQ(Won().story + Won().egg, points >= 2);
    EXPECT_EQ(Saved().Diamond, 480);
    // All the restarts together cost the energy of a single event.
    EXPECT_EQ(Saved().LToyman[0].energy, energy - 10);
}

TEST_F(TripTest, EnoughTripsCompleteTheIslandAndThenGiveNoMore) {
    // Enough to pay for the many trips that follow.
    StartWith([](DataAsset& game) { game.Diamond = 2000; });
    const size_t insects = Saved().LInsect.size();
    // 28 is the whole island: 10 postcards, 8 eggs and 10 keepsakes.
    const auto complete = [&] { return Won().story + Won().egg + Won().special == 28; };
    while (!complete() && Trips() < 60) PlayTrip(GetDriver(), Won().special < kRoomItemsPerIsland ? 3 : 1);
    RecordProperty("trips", Trips());
    // One more trip with nothing left to find: the counts must not go past the full number.
    PlayTrip(GetDriver(), 1);

    EXPECT_TRUE(complete());
    // An ASSERT, because the loop below reads that many new insects by index.
    ASSERT_EQ(Saved().LInsect.size(), insects + kEggsPerIsland);
    // The eggs hatch in the island's fixed order, from Pna9 to Pna16.
    for (int i = 0; i < kEggsPerIsland; ++i) EXPECT_EQ(Saved().LInsect[insects + i].name, fmt::format("Pna{}", 9 + i));
    EXPECT_EQ(Find("World/Insect").ChildCount(), std::ssize(Saved().LInsect));
    for (const CardsData::Carddata& card : CardsData::Instance().Postcards(kMeadow)) EXPECT_FALSE(card.islocked);

    Restart();
    ReachAndTap(kAirshipButton);
    EXPECT_EQ(Text(kShipWindow + "BG/journey/map/info/progress/num"), "100%");
}

TEST_F(TripTest, EveryTextFitsInEveryLanguage) {
    // Set before the first start, so that all languages are shown on this narrow, tall screen.
    options.size = {1080, 2340};
    for (const Language language :
         {Language::kEnglish, Language::kKorean, Language::kChineseTraditional, Language::kChineseSimplified}) {
        const std::string name = fmt::format("language{}-", static_cast<int>(language));
        StartTravelling([&](DataAsset& game, CardsData&) {
            game.setdata.language = language;
            // Without energy the window also shows the texts for a tired traveller.
            game.LToyman[0].energy = 0;
            FillBox(game.shipdata, kLastBoxLevel);
        });
        Look(name + "tired");
        Open(In("BG/Title/close"));
        // Brings the guide back at the next opening, so its three steps can be looked at in this
        // language too.
        Trip().isshow = false;
        Open(kTripNotice);
        for (const std::string step : {"guid1", "guid2", "guid3"}) {
            Look(name + step);
            Open(In(step + "/#0"));
        }
        // Tapping the box itself, not its button, opens the help.
        Open(In("BG/box_reward"));
        Look(name + "help");
        Open(In("help_window/BG/Tile/close"));
        StartEvent(GetDriver(), EventChoice::kDaring);
        CollectStars(GetDriver());
        OpenBox(GetDriver());
        // The first two slots differ in kind: a keepsake, then a postcard or an egg.
        for (const int slot : {0, 1}) {
            Open(Slot(slot, "#2"));
            Look(name + "rewards");
        }
    }
}

}  // namespace
}  // namespace Playtest
