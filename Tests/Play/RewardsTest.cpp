// The reward creatures, the balloon, and what advertisements pay.
#include "Engine/Animation/Skeleton.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/Camera/CameraFeet.h"
#include "Game/World/IslandController.h"
#include "Game/World/Rewards/SpeedUpController.h"
#include "Game/World/Rewards/Visitors.h"
#include "Game/World/Shared/WorldParts.h"
#include "Play/RewardsFixture.h"

namespace Playtest {
namespace {

using namespace Game;

const std::string kVisitors = "World/Island/insect/";
const std::string kButterfly = kVisitors + "butterfly/#0/#0", kDragonfly = kVisitors + "gragonfly/#0/#0";
const std::string kLadybird = kVisitors + "ladybird/#0/#0", kBee = kVisitors + "bee/#0/#0";
const std::string kBalloon = kVisitors + "balloon/#0/#0";
const std::string kReward = "UIRoot/Bottom/RewardWindow(Clone)/BG/",
                  kOffline = "UIRoot/Bottom/OffLineWindow(Clone)/BG/";
const std::string kSpeed = "UIRoot/Bottom/SpeedWindow(Clone)/BG/", kFreeDiamonds = "UIRoot/Top/DiaWindow(Clone)/BG/";

constexpr double kMinute = 60;

// Runs the offers of the visiting creatures and the shop against a started game. ExpectGains is
// given what should have been gained since the start, so a test that collects several rewards has
// to pass the sum of them.
class RewardsTest : public RewardsFixture {
protected:
    // One advertisement offer: the placement name handed to the native side, then the node paths
    // that open the window, play the advertisement and close the window. The amounts in pays hold
    // with ten minutes banked, because the bee's reward grows with the time away.
    struct Offer {
        std::string placement, opener, watch, close;
        Gains pays;
    };

    // With ten minutes banked.
    static std::vector<Offer> Offers() {
        // The balloon has to stay last, since its offer sends it away and the loops check that it
        // is present until then. The bee's figures are twice the plain reward of 30 incomes and 3
        // heart units a minute: 10 minutes give 300 and 30, and the advertisement makes them 600
        // and 60.
        return {
            {"Ad1", kDragonfly, kReward + "Button", kReward + "close", {.coins = kIncome * 1600}},
            {"Ad1", kButterfly, kReward + "Button", kReward + "close", {.hearts = kHeartUnit * 200}},
            {"Ad2", kBee, kOffline + "Ad", kOffline + "Title/close", {kIncome * 600, kHeartUnit * 60}},
            {"Ad5", kHud + "Top/functions/shop/diamond", kFreeDiamonds + "Button", kFreeDiamonds + "close", {0, 0, 50}},
            // The speed-up sets the idle teapot going, and its first cycle of 2 s is over in half a second.
            {"Ad_Alading", kBalloon, kSpeed + "Ad", kSpeed + "Title/close", {.coins = 5}},
        };
    }

    // Edits the saves and not the running game, so the tests call it before Start.
    void BankTenMinutes() {
        EditSaves([](DataAsset& game, CardsData&) { game.OfflineTime.time = 10; });
    }
    // Sits the advertisement out to its end. A test that wants it cut short presses the button
    // itself and then taps Native/Ad/close.
    void Watch(const std::string& button) {
        Press(button);
        Wait(kAdSeconds);
    }
    static bool CameraIsFree() { return !GameManager::Inst().GetCamera().UIOpen; }
};

// Goes through the offers twice: first closing every advertisement early, which must leave nothing
// gained, then watching each to the end.
TEST_F(RewardsTest, EachPlacementPaysItsOwnRewardOnceAndNothingWhenClosedEarly) {
    BankTenMinutes();
    Start();
    // This also loads every window, so that each hears the others' results.
    for (const Offer& offer : Offers()) {
        Press(offer.opener);
        // The entry at index 0 has to match a different placement on each pass, so this counts on
        // Calls leaving out the calls of earlier passes. With no call at all, at(0) throws and the
        // test fails here.
        EXPECT_EQ(Calls("AdReady").at(0)[1].AsString(), offer.placement);
        Press(offer.watch);
        EXPECT_EQ(Calls("AdClick").at(0)[1].AsString(), offer.placement);
        Tap("Native/Ad/close");
        // Waits the full length although the advertisement is already closed, so that a reward
        // paid by a timer would still turn up in the check below.
        Wait(kAdSeconds);
        Press(offer.close);
    }
    OpenItems();
    Press(kItems + "packs/#0");
    Tap("Native/Ad/close");
    Wait(kAdSeconds);
    ExpectGains({});
    // The speed-up did not begin, so the balloon has not left.
    EXPECT_TRUE(Active(kBalloon));

    // The item pack pays 50 diamonds and is watched first, so the running total begins with it.
    Gains total{.diamonds = 50};
    Watch(kItems + "packs/#0");
    ExpectGains(total);
    Press(kStore + "BG/close");
    for (const Offer& offer : Offers()) {
        SCOPED_TRACE(offer.opener);
        Press(offer.opener);
        Watch(offer.watch);
        // Adds this offer to all that came before. After the dragonfly the total is 1600 incomes
        // and 50 diamonds; the butterfly then adds 200 heart units and leaves the rest alone, so a
        // second payment of any earlier offer would show.
        total = {total.coins + offer.pays.coins, total.hearts + offer.pays.hearts,
                 total.diamonds + offer.pays.diamonds};
        ExpectGains(total);
        // A paid offer closes its own window and lets go of the camera, with no press on the
        // cross.
        EXPECT_FALSE(Active(offer.watch));
        EXPECT_TRUE(CameraIsFree());
        EXPECT_EQ(Active(kBalloon), offer.opener != kBalloon);
    }
    // One each, although both advertisements were also started in the first round: one that is
    // closed early does not count.
    EXPECT_EQ(Save().Achievement(AchievementKind::kDragonflyAd).number, 1);
    EXPECT_EQ(Save().Achievement(AchievementKind::kButterflyAd).number, 1);
}

TEST_F(RewardsTest, AResultThatWaitedForItsWindowPaysNothing) {
    BankTenMinutes();
    Start();
    // Hands in the results before any of these windows has been opened. Opening them afterwards
    // must not cash in a result that was left lying.
    for (const char* placement : {"Ad1", "Ad2", "Ad_Alading"})
        WorldRoot().Get<IslandController>().AdCallback(placement);
    for (const Offer& offer : Offers()) {
        Press(offer.opener);
        Press(offer.close);
    }
    ExpectGains({});
}

TEST_F(RewardsTest, SixGiftsEarnDiamondsAndTheCreatureComesBack) {
    // Starts one gift short of the six, so that the loop sees the counter both before and after it
    // fills.
    EditSaves([](DataAsset& game, CardsData&) { game.Adreward = 5; });
    Start();
    for (const char* progress : {"5/6", "6/6"}) {
        Press(kDragonfly);
        EXPECT_EQ(Text(kReward + "diabg/progress/num"), progress);
        // The diamonds can be taken at exactly six: the button is off at 5/6 and on at 6/6.
        EXPECT_EQ(Interactable(kReward + "diabg/btn"), Save().Adreward == 6);
        Watch(kReward + "Button");
        // Holds after both gifts: the first takes the counter from 5 to 6, and the second still
        // pays its coins but leaves the counter at 6.
        EXPECT_EQ(Save().Adreward, 6);
        EXPECT_EQ(Save().DragonflyTime, 10);
        Wait(17);  // out, the cooldown, and nearly in
        EXPECT_FALSE(Active(kDragonfly));
        Wait(1.5);
    }
    Press(kDragonfly);
    Press(kReward + "diabg/btn");
    // Two gifts of 1600 incomes each, and the 50 diamonds for the full counter, which goes back to
    // zero and switches its button off.
    ExpectGains({.coins = 2 * kIncome * 1600, .diamonds = 50});
    EXPECT_EQ(Text(kReward + "diabg/progress/num"), "0/6");
    EXPECT_FALSE(Interactable(kReward + "diabg/btn"));
}

TEST_F(RewardsTest, TimeAwayPaysTheSameByFocusAndByRestartCappedAndOnce) {
    Start();
    EXPECT_FALSE(Active(kBee));
    int paidMinutes = 0;
    // Each length is tried by loss of focus and by restart, so the paid minutes run 25, 50, 170,
    // 290. The 500 minutes count as 120 both times.
    for (const int minutes : {25, 500}) {
        for (const bool restart : {false, true}) {
            SCOPED_TRACE(fmt::format("{} minutes, restart {}", minutes, restart));
            restart ? Restart(minutes * kMinute) : Away(minutes * kMinute);
            Wait(4.5);
            const int banked = std::min(minutes, 120);
            // At the cap the window opens by itself, so the bee is pressed just for the shorter
            // absence. An assertion that fails here ends the test before it presses buttons that
            // are not there.
            ASSERT_EQ(Active(kOffline + "Get"), banked == 120) << "a full reward offers itself";
            if (banked < 120) Press(kBee);
            EXPECT_EQ(Text(kOffline + "Progress/num"), fmt::format("{}/120", banked));
            Press(kOffline + "Get");
            paidMinutes += banked;
            // Two absences of five seconds straight after the payment show that the bank was
            // emptied, in the running game and on disk alike.
            Away(5);
            Restart(5);
            EXPECT_FALSE(Active(kBee));
            // A minute pays 30 incomes and 3 heart units, so the first 25 minutes give 750 and 75.
            ExpectGains({kIncome * 30 * paidMinutes, kHeartUnit * 3 * paidMinutes});
        }
    }
}

TEST_F(RewardsTest, TheBeeFollowsTheBankedMinutesEvenInMidFlight) {
    Start();
    Away(3 * kMinute);
    Wait(5);
    EXPECT_FALSE(Active(kBee)) << "too few minutes to come for";

    // Fills the bank, so the window opens while the bee is still on its way in. Taking the reward
    // half a second later empties the bank under it, and the bee has to turn back.
    Away(500 * kMinute);
    Wait(0.5);
    Press(kOffline + "Get");
    Wait(5);
    EXPECT_FALSE(Active(kBee)) << "sent away while it arrived";

    Away(500 * kMinute);
    Wait(5);
    Press(kOffline + "Get");
    // Ten new minutes arrive while the bee is flying off after the second full reward.
    Away(10 * kMinute);
    Wait(5);
    Press(kBee);  // called back while it left

    // An advertisement that takes the focus closes the window, and still pays.
    Press(kOffline + "Ad");
    // The window is gone before the advertisement ends, so the payment cannot depend on its still
    // being open.
    Away(1);
    EXPECT_FALSE(Active(kOffline + "Get"));
    Wait(kAdSeconds);
    // The 260 minutes are two full banks of 120 and ten minutes doubled by the advertisement. The
    // first three minutes vanish in the cap of the first full bank.
    ExpectGains({kIncome * 30 * 260, kHeartUnit * 3 * 260});
    EXPECT_TRUE(CameraIsFree());
}

TEST_F(RewardsTest, TheLadybirdsFirstGiftIsPointedOutAndLaterOnesFollowTheIncome) {
    EditSaves([](DataAsset& game, CardsData&) { game.LadyBird = false; });
    Start();
    StartCreature(WorldPart::kLadybird);  // as the first commission does, once more
    const std::string hint = kVisitors + "ladybird/#0/hint";
    WaitUntil(
        "the ladybird has landed", [&] { return Active(kLadybird); }, 10);
    EXPECT_TRUE(Active(hint));
    Shot("ladybird-first");
    Tap(kLadybird);  // the camera has come to it
    Wait(0.5);
    Shot("ladybird-gift");
    // The first gift is a flat 1000 coins, whatever the income. Taking it sets LadyBird and puts
    // the hint away.
    ExpectGains({.coins = 1000});
    EXPECT_TRUE(Save().LadyBird);
    EXPECT_FALSE(Active(hint));

    Wait(63.5);
    EXPECT_NEAR(Save().LadybirdTime, 120, 2);
    // The time closed counts towards the cooldown: about 20 of the 120 seconds are left, so the
    // ladybird is still away at first and returns within the 22 allowed below.
    Restart(100);
    EXPECT_FALSE(Active(kLadybird));
    WaitUntil(
        "the ladybird is back", [&] { return Active(kLadybird); }, 22);
    Press(kLadybird);
    // A hundred seconds of income, and two more for each person, of whom the town has none.
    ExpectGains({.coins = 1000 + kIncome * 100});
}

TEST_F(RewardsTest, TheBalloonsCooldownRunsOnWhileTheGameIsClosed) {
    Start();
    for (const int closed : {30, 120}) {
        Press(kBalloon);
        Watch(kSpeed + "Ad");
        Wait(2);
        EXPECT_NEAR(Save().SpeedUpTime, 59, 1);
        Restart(closed);
        // About 59 seconds of cooldown are left when the game closes. Thirty closed seconds do not
        // use them up, 120 do, and then the balloon is there at once.
        EXPECT_EQ(Active(kBalloon), closed > 60);
        WaitUntil(
            "the balloon is back", [&] { return Active(kBalloon); }, 28);
        // The 120 seconds overshoot the cooldown by a minute, and the time must stop at zero and
        // not go negative.
        EXPECT_EQ(Save().SpeedUpTime, 0);
    }
}

TEST_F(RewardsTest, ANewcomerDoesNotStrandTheBalloon) {
    Start();
    const Engine::Node& balloon = WorldRoot().Child(WorldPart::kBalloon);
    // Calls CreateMan at the moment the balloon plays the given animation. The limit of 70 seconds
    // covers the cooldown of about a minute that lies between flying out and flying in.
    const auto greetDuring = [&](std::string_view animation) {
        WaitUntil(
            animation, [&] { return balloon.Get<Engine::Skeleton>().AnimationName() == animation; }, 70);
        balloon.Get<SpeedUpController>().CreateMan();
    };
    Press(kBalloon);
    Press(kSpeed + "Ad");
    greetDuring("out");
    greetDuring("in");
    // Both interruptions are over, and the balloon must still finish its flight in and take a tap.
    WaitUntil(
        "the balloon can be tapped", [&] { return Active(kBalloon); }, 5);
}

TEST_F(RewardsTest, TextsFitInEveryLanguage) {
    for (const Language language :
         {Language::kEnglish, Language::kKorean, Language::kChineseTraditional, Language::kChineseSimplified}) {
        EditSaves([&](DataAsset& game, CardsData&) { game.setdata.language = language; });
        BankTenMinutes();
        Start();
        // Comparing with an empty list, and not just testing for emptiness, makes a failure print
        // the texts at fault.
        const auto expectFit = [&] { EXPECT_EQ(FaultyTexts(), std::vector<std::string>{}); };
        for (const Offer& offer : Offers()) {
            Press(offer.opener);
            expectFit();
            Press(offer.close);
        }
        OpenStore();
        for (int number = 1; number <= 5; ++number) {
            Press(fmt::format("{}package{}", kPackages, number));
            expectFit();
            // Packages 1 and 2 open one window and 3 to 5 another, so the path of the cross
            // depends on the number.
            Press(kStore + (number < 3 ? "PackageWindow" : "SpecialWindow") + "/BG/close");
        }
        Press(kStore + "BG/togglegroup/item");
        expectFit();
        Press(kItems + "vouchers/h6");
        expectFit();
    }
}

}  // namespace
}  // namespace Playtest
