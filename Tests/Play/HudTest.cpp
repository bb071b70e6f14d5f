/*
 * Plays scenarios of the HUD through the whole game: StartWith edits a save and starts from it,
 * taps or messages to Win_Game act on the HUD, Wait lets game time pass, and the texts, places and
 * flags of nodes are compared with expected values or with Saved(). A test that changes Saved() in
 * mid-game then sends a message or reopens a window, so that the HUD takes up the new value. Short
 * waits look into a running animation and longer ones at its end, so their lengths belong to the
 * checks.
 */
#include "Engine/Animation/Animator.h"
#include "Framework/UI/UIManager.h"
#include "Game/World/Shared/GetCoinMsg.h"
#include "Play/HudPlayTest.h"

namespace Playtest {
namespace {

using namespace Framework;
using namespace Game;

class HudTest : public HudPlayTest {
protected:
    const std::string kUpgrade = Hud("Bottom/Upgrade/button");

    Vec2 PlaceOf(const std::string& notice) { return Find(Hud("Top/" + notice)).LocalPosition().XY(); }
};

// So that the coins change only by what the test does.
void StopIncome(DataAsset& game) {
    for (DataAsset::Scenes& building : game.LScenes) building.time = 1e6f;
}

TEST_F(HudTest, ButtonsAppearAsTheTutorialGoesOn) {
    using enum DataAsset::GuideState;
    for (const auto step : {step7, step9, end}) {
        StartWith([&](DataAsset& game) {
            StopIncome(game);
            game.Coin = {1, 0};
            game.Sguide = step;
        });
        EXPECT_EQ(Active(Hud("Bottom/Storage")), step != step7);
        EXPECT_EQ(Active(Hud("Top/functions")), step == end);
    }
}

// Also on a HUD that a change of language brought.
TEST_F(HudTest, TheDiamondAndIncomeCountersRunOnFromWhatTheyShow) {
    StartWith(StopIncome);
    const std::string diamonds = Hud("Top/BG/diamond/Text"), income = Hud("Top/BG/coin/Text2");
    const auto number = [&](const std::string& counter) { return std::stof(Text(counter)); };
    for (const char* hud : {"the first", "a new"}) {
        SCOPED_TRACE(hud);
        const float diamondsBefore = number(diamonds), incomeBefore = number(income);
        Saved().Diamond += 10;
        Send(Win_Game, Msg_Diamond);
        Saved().SecCoin.number += 1;
        Send(Win_Game, Msg_SecCoin);
        // After 0.2 seconds the counter may still be running, and a value below the old one would
        // mean that it began again from zero.
        Wait(0.2);
        EXPECT_GE(number(diamonds), diamondsBefore);
        EXPECT_GE(number(income), incomeBefore);
        Wait(0.4);
        EXPECT_EQ(number(diamonds), diamondsBefore + 10);
        EXPECT_FLOAT_EQ(number(income), incomeBefore + 1);
        ChangeLanguage(Language::kKorean);
    }
}

TEST_F(HudTest, TheRepairHintIsOnFromTheExactPrice) {
    // Rounded to two decimals both amounts read 100.00, so the hint has to compare the amounts
    // themselves, not the text.
    for (const float thousands : {100.0f, 99.999f}) {
        StartWith([&](DataAsset& game) {
            game.LScenes.resize(2);
            StopIncome(game);
            game.RewardIndex = UnlockStage::kAirship;
            game.Coin = {thousands, 1};
        });
        EXPECT_EQ(Find("World/Island/ship/#1/#5").Get<Animator>().GetFlag("unlock"), thousands == 100);
    }
}

TEST_F(HudTest, OffersTheAffordableWorkerPricedNearestToTheLastOne) {
    StartWith([](DataAsset& game) {
        StopIncome(game);
        game.Coin = game.hCost = {12, 1};
        // The last price is 5, so 4 and 6 are equally near, and 9 is further off though 12 would
        // pay for it.
        game.newclick = {5, 1};
        game.LScenes[0].m_cost = {4, 1};
        game.LScenes[1].m_cost = {6, 1};
        game.LScenes[2].m_cost = {9, 1};
    });
    EXPECT_EQ(Text(kUpgrade + "/cost"), "6.00a") << "a tie goes to the later building";
    EXPECT_TRUE(Active(Hud("Bottom/People/tip")));

    // Paying 6 of 12 leaves 6. Seen from 6, the raised price of 7.20 is nearer than 4 but cannot
    // be paid, so 4 is offered, and the 2 then left buy nothing.
    Tap(kUpgrade);
    Wait(0.5);
    EXPECT_EQ(Saved().LScenes[1].m_level, 2);
    EXPECT_EQ(Text(Hud("Top/BG/coin/Text")), "6.00a");
    EXPECT_EQ(Text(kUpgrade + "/cost"), "4.00a") << "7.20a is nearer, but too dear";
    EXPECT_FALSE(Active(Hud("Bottom/People/tip")));

    Tap(kUpgrade);
    Wait(1);
    EXPECT_EQ(Saved().LScenes[0].m_level, 2);
    EXPECT_FALSE(CanTap(kUpgrade));
}

TEST_F(HudTest, TheOfferedUpgradeCountsANewcomersBonusAtOnce) {
    StartWith([](DataAsset& game) {
        StopIncome(game);
        for (DataAsset::Scenes& building : game.LScenes) building.coin = {100, 0};
    });
    GameManager::Inst().CreateSpecialMan("skin1", 2, 1);
    // Nothing is sent or reopened after the newcomer arrives, so the label has to follow by
    // itself.
    Wait(0.1);
    EXPECT_EQ(Text(Hud("Bottom/Upgrade/add")), "+20.00");
}

TEST_F(HudTest, HoldingRepeatsTheUpgradeUntilTheReleaseOrTheLastCoin) {
    StartWith([](DataAsset& game) {
        StopIncome(game);
        game.Coin = {200, 0};
    });
    const auto upgrades = [] { return Saved().Achievement(AchievementKind::kWorkerUpgrade).number; };
    // A press of 0.1 counts as a tap. At 0.28 it is too long for a tap and too short for a repeat,
    // so nothing is bought, and 1.1 brings five repeats without one more at the release.
    const std::pair<double, int> kUpgradesByHold[]{{0.1, 1}, {0.28, 0}, {1.1, 5}};
    for (const auto& [seconds, expected] : kUpgradesByHold) {
        const int before = upgrades();
        Hold(kUpgrade, seconds);
        // An upgrade that came after the release would be counted here too.
        Wait(1);
        EXPECT_EQ(upgrades() - before, expected) << seconds;
    }

    Hold(kUpgrade, 5);
    EXPECT_FALSE(Interactable(kUpgrade));
    EXPECT_GE(Saved().Coin.number, 0);
}

TEST_F(HudTest, NoticesTakeOneSlotEachAndCloseUp) {
    StartWith([](DataAsset& game) { game.LToyman.resize(1); });
    // The second journey message must not take a slot: the places are 109 apart, so the reward
    // would stand at -522 instead of -413.
    for (const MainUIMsgEnum in : {Msg_JourneyIn, Msg_PartyIn, Msg_JourneyIn, Msg_RewardIn}) Send(Win_Game, in);
    Wait(0.6);
    EXPECT_EQ(PlaceOf("journey"), (Vec2{262, -195}));
    EXPECT_EQ(PlaceOf("party"), (Vec2{262, -304}));
    EXPECT_EQ(PlaceOf("reward"), (Vec2{262, -413}));

    Tap(Hud("Top/party"));
    Wait(0.6);
    EXPECT_EQ(PlaceOf("party"), (Vec2{509, -195}));
    EXPECT_EQ(PlaceOf("reward"), (Vec2{262, -304}));

    // One that comes back while it is leaving stays, and keeps its new slot.
    Send(Win_Game, Msg_JourneyOut);
    Wait(0.2);
    Send(Win_Game, Msg_JourneyIn);
    Send(Win_Game, Msg_BoardIn, true);
    EXPECT_FALSE(Active(Hud("Top/Board/tip")));
    Wait(0.6);
    // The reward moved up while the journey was leaving, so the journey comes back behind it, in
    // the second slot.
    EXPECT_EQ(PlaceOf("reward"), (Vec2{262, -195}));
    EXPECT_EQ(PlaceOf("journey"), (Vec2{262, -304}));
    EXPECT_TRUE(Active(Hud("Top/Board/tip")));
    Shot("hud-notices");
}

TEST_F(HudTest, TheCollectNoticeLeadsToEachWaitingItemAlsoAfterALanguageChange) {
    StartWith([](DataAsset& game) {
        game.CollectItem.assign(game.CollectItem.size(), 0);
        game.LScenes[0].collecttime = 1;
        game.LScenes[1].collecttime = 2;
    });
    ChangeLanguage(Language::kKorean);

    for (const std::string building : {"#1", "#0"}) {
        Tap(Hud("Top/collect"));
        Wait(1);
        const std::string items = "World/Scenes/" + building + "/collect/";
        // The item may lie in either of two places, so the one that shows is tapped.
        Tap(items + (Active(items + "#0") ? "#0" : "#1"));
        Wait(0.4);
        EXPECT_TRUE(Active(Hud("collection")));
        Wait(0.6);
        EXPECT_FALSE(Active(Hud("collection")));
    }
    EXPECT_FALSE(CanTap(Hud("Top/collect")));
}

TEST_F(HudTest, TheTripNoticeShowsTheStageOfTheTrip) {
    StartWith();
    const std::string progress = Hud("Top/ship/progress");
    EXPECT_FALSE(Active(progress));
    Send(Win_Game, Msg_ShipUI, true);

    // Of 600 seconds 150 are left, so 450 / 600 = 0.75 of the bar is filled and the text is 02:30.
    const struct {
        TripStep step;
        int secondsLeft;
        const char* text;
        float fill;
        bool back;
    } kStages[]{{TripStep::kEvent, 0, "Done!", 1, true},
                {TripStep::kEvent, 150, "02:30", 0.75f, false},
                {TripStep::kChoosing, 0, "Your move!", 1, false}};
    for (const auto& stage : kStages) {
        Saved().shipdata.step = stage.step;
        Saved().shipdata.time = stage.secondsLeft;
        Send(Win_Game, Msg_ShipProgress, 600);
        EXPECT_EQ(Text(progress), stage.text);
        EXPECT_FLOAT_EQ(Fill(progress + "/fill"), stage.fill);
        EXPECT_EQ(Active(progress + "/back"), stage.back);
    }
}

TEST_F(HudTest, TheDiamondAdvertisementCoolsDownOneSecondASecond) {
    StartWith([](DataAsset& game) { game.DiamondAdTime = 70; });
    const std::string button = Hud("Top/functions/shop/diamond");
    const int before = Saved().DiamondAdTime;
    Send(Win_Game, Msg_diabt);
    Wait(10);
    EXPECT_NEAR(before - Saved().DiamondAdTime, 10, 1);
    // The fixed 00: suits 10 to 59 seconds left, so the 70 above and the wait of 10 go together.
    EXPECT_EQ(Text(button + "/time"), "00:" + std::to_string(Saved().DiamondAdTime));
    EXPECT_FALSE(Interactable(button));
    Wait(60);
    EXPECT_EQ(Text(button + "/time"), "");
    EXPECT_TRUE(Interactable(button));
}

TEST_F(HudTest, TheBagListsTheKindsInHand) {
    StartWith([](DataAsset& game) { game.CollectItem = {0, 3, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}; });
    // Joins the three slots and the total. An unused slot reads as empty text, so kinds of 3 and 2
    // give x3,x2,,x5.
    const auto slots = [&] {
        std::string counts;
        for (const char* slot : {"#0", "#1", "#2"}) {
            counts += Text(Window("BagWindow", "BG/ScrollView/Viewport/Content/") + slot + "/num") + ",";
        }
        return counts + Text(Window("BagWindow", "BG/TotalNum/num"));
    };
    Open(Hud("Bottom/Storage"));
    EXPECT_EQ(slots(), "x3,x2,,x5");
    EXPECT_FALSE(Active(Window("BagWindow", "BG/empty")));
    EXPECT_TRUE(CameraHeld());
    Tap(Window("BagWindow", "BG/close"));
    EXPECT_FALSE(CameraHeld());

    // Emptied while the window is closed, so the next opening must fill the slots afresh and move
    // the x2 up.
    Saved().CollectItem[1] = 0;
    Open(Hud("Bottom/Storage"));
    EXPECT_EQ(slots(), "x2,,,x2");
    Tap(Window("BagWindow", "BG/close"));

    // An empty bag says how it fills.
    Saved().CollectItem[3] = 0;
    Open(Hud("Bottom/Storage"));
    EXPECT_EQ(slots(), ",,,x0");
    EXPECT_TRUE(Text(Window("BagWindow", "BG/empty")).starts_with("Nothing in here yet."));
}

}  // namespace
}  // namespace Playtest
