/*
 * Drives the running game through simulated taps, holds and waits, then compares texts, object
 * states and the loaded save data with amounts worked out by hand. A test first edits the save
 * files and starts the game, then opens windows through the HUD or calls GameManager directly.
 * Time passes while a helper waits, so the waits are part of what is measured: too short and a
 * window is not up, too long and further income arrives. Objects are found by path, and the path
 * helpers keep the tests independent of the window layout.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>

#include "Game/Data/Limits.h"
#include "Game/Managers/GameManager.h"
#include "Play/PlayTest.h"

namespace Playtest {
namespace {

using namespace Game;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kHud = "UIRoot/Bottom/MainGameUI(Clone)";
// Built from kHud at start-up, which works because constants of one source file are initialised in
// the order they are written. Keep kHud first.
const std::string kList = kHud + "/SceneWindow";
const std::string kOffer = "UIRoot/Bottom/UnlockWindow(Clone)/BG";

// An empty part leaves a path that ends in a slash, which tests use to mean the row itself.
std::string Row(int index, std::string_view part) {
    return fmt::format("{}/BG/ScrollView/Viewport/Content/#{}/{}", kList, index, part);
}

std::string Building(int index, std::string_view part) { return fmt::format("World/Scenes/#{}/{}", index, part); }

// Flattens a number and its level into one value so that amounts of different levels compare: with
// a factor of 1000, {2.499, 1} is 2499. Large levels lose precision in a double, so exact
// comparisons suit small amounts only.
double Amount(CoinType amount) { return amount.number * std::pow(kCoinLevelFactor, amount.level); }

class BuildingsTest : public PlayTest {
protected:
    static DataAsset& Saved() { return DataAsset::Instance(); }

    // Past the tutorial with one building, which has no star and so earns nothing by itself.
    void StartWith(const std::function<void(DataAsset&)>& edit) {
        // The order matters: the test's own edit runs last, so it overrides whatever the two
        // helpers wrote. Everything is on disk before Start loads it.
        EditSaves([&](DataAsset& game, CardsData& cards) {
            AddBuildings(game, 1, 0);
            AfterTutorial(game, cards);
            edit(game);
        });
        Start();
    }

    void OpenList() {
        Tap(kHud + "/Bottom/Scenes");
        Wait(0.5);
    }

    // The analytics events since last asked, as one text.
    std::string Events() {
        std::string text;
        for (const Engine::Value& call : Calls("LogEvent")) text += call.Dump() + "\n";
        return text;
    }
};

// A cycle lasts 2 s and pays 5, so one second after the tap the bar is half full. Nine more
// seconds bring no second payment, because the next cycle waits for a tap.
TEST_F(BuildingsTest, WithoutAStarEachCycleTakesATapExceptInASpeedUp) {
    StartWith([](DataAsset& game) { game.Coin = {}; });
    Tap(Building(0, "UI/panel/collect"));
    Wait(1);
    EXPECT_NEAR(Fill(Building(0, "UI/panel/progress/fill")), 0.5, 0.03);
    Wait(9);
    EXPECT_EQ(Amount(Saved().Coin), 5);
    EXPECT_TRUE(CanTap(Building(0, "UI/panel/collect")));

    GameManager::Inst().SpeedUp();
    // Four payments of 5 arrive within 2.2 s without a tap, taking 5 to 25.
    Wait(2.2);
    EXPECT_EQ(Amount(Saved().Coin), 25);
    EXPECT_EQ(Text(Building(0, "UI/panel/progress/rate")), "62.50");
    EXPECT_TRUE(Active(Building(0, "UI/panel/progress/speedUp")));
    GameManager::Inst().SpeedNormal();
    // Only the cycle still running when the speed-up ends pays, 25 to 30; after it the building
    // waits for a tap again.
    Wait(9);
    EXPECT_EQ(Amount(Saved().Coin), 30);
}

TEST_F(BuildingsTest, TheNextBuildingIsPointedOutAndBoughtOnceAffordable) {
    StartWith([](DataAsset& game) {
        // 2499 coins, one short of the price of 2500, so the offer opens with its button disabled.
        // One cycle of the first building then adds 5, and buying leaves 2504 - 2500 = 4.
        game.Coin = {2.499f, 1};
        game.FarmGuide = false;
        game.timesystem.type = DayPhase::kNight;
    });
    Tap(Building(1, "UI/unlock"));
    Wait(0.5);
    EXPECT_EQ(Text(kOffer + "/unlock/information/Name"), "Spool Mill");
    EXPECT_EQ(Text(kOffer + "/unlock/information/rate"), "230.00/4s");
    EXPECT_FALSE(Interactable(kOffer + "/unlock/Button"));
    Tap(kOffer + "/close");

    Tap(Building(0, "UI/panel/collect"));
    WaitUntil("the camera points it out", [&] { return Active(Building(1, "UI/hint")); });
    Tap(Building(1, "UI/unlock"));
    TapWhenReady(kOffer + "/unlock/Button");
    EXPECT_NEAR(Amount(Saved().Coin), 4, 0.01);
    EXPECT_EQ(Saved().Diamond, 30);
    EXPECT_EQ(Amount(Saved().Heart), 60);
    EXPECT_EQ(Amount(Saved().SecCoin), 60);
    EXPECT_THAT(Events(), HasSubstr("coin:2.50a"));

    Wait(1.5);
    EXPECT_TRUE(CanTap(Building(1, "UI/panel/collect")));
    EXPECT_TRUE(Active("World/Detail/#1") && Active("World/Island/insect/butterfly"));
    EXPECT_TRUE(Active("World/NightDressing/night/#1"));
    // An unlock reveals just its own night dressing, takes the hint away and leaves the building
    // after it hidden.
    EXPECT_FALSE(Active("World/NightDressing/night/#2") || Active(Building(1, "UI/hint")) || Active(Building(2, "")));
    WaitUntil("the airship is brought up", [&] { return GameManager::Inst().GetChatGuid(); });
}

// Each case owns buildings #0 to #index-1, so row #index is the one on offer and the row after it
// must refuse a tap. RewardIndex follows the progress up to 3: index 2 gives 1, index 7 gives 3.
TEST_F(BuildingsTest, EachUnlockLeadsToItsStepOfTheStory) {
    const std::pair<int, std::string> cases[] = {{2, "World/insect_island(Clone)"},
                                                 {3, "World/Island/repair"},
                                                 {4, Building(5, "UI/unlock")},
                                                 {6, Building(7, "UI/unlock")},
                                                 {7, Building(7, "visuals")}};
    for (const auto& [index, revealed] : cases) {
        SCOPED_TRACE(revealed);
        // The init-capture makes an ordinary copy, since a lambda in C++17 cannot capture a
        // structured binding by name.
        StartWith([index = index](DataAsset& game) {
            AddBuildings(game, index, 0);
            game.RewardIndex = std::min(index - 1, 3);
            game.Coin = {900, 14};
        });
        OpenList();
        // Checked before the purchase too, so that the later check proves the unlock revealed it
        // and not the save.
        EXPECT_FALSE(Active(revealed));
        EXPECT_FALSE(CanTap(Row(index + 1, "lock/lock")));
        ReachAndTap(Row(index, "lock/lock"));
        EXPECT_FALSE(Active(kList));
        TapWhenReady(kOffer + "/unlock/Button");
        Wait(7);
        EXPECT_TRUE(Active(revealed));
        EXPECT_EQ(Active(kHud + "/Bottom"), index > 3) << "the HUD makes way for a line of the story";
        // The review is asked for at index 2 alone; the zero expected in the next round also
        // relies on calls not carrying over from the round before.
        EXPECT_EQ(Calls("RequestReview").size(), index == 2 ? 1u : 0u);
    }
}

TEST_F(BuildingsTest, TheListOffersNoBuildingThatTheWorldStillHides) {
    // RewardIndex is left as the helpers set it, whereas the story test sets it to 1 for the same
    // two buildings. The purse holds 1 x 1000^5, so the closed row is not meant to come from a
    // lack of coins.
    StartWith([](DataAsset& game) {
        AddBuildings(game, 2);
        game.Coin = {1, 5};
    });
    OpenList();
    EXPECT_FALSE(Interactable(Row(2, "lock/lock")));
}

TEST_F(BuildingsTest, StarsRaiseTheIncomeAndTheirPrice) {
    // 16666 hearts pay for all four stars with about 1 left: 15 + 150 + 1500 + 15000 = 16665.
    // Changing a price below means changing this amount.
    StartWith([](DataAsset& game) { game.Heart = {16.666f, 1}; });
    // Each promise applies to the income before it: 5.00 x 1.3 = 6.50, x 1.5 = 9.75, x 2 = 19.50.
    // The first star adds no income but makes the building run without taps.
    const struct {
        const char *promise, *price, *income;
    } stars[] = {{"Works by itself", "15.00", "5.00"},
                 {"+30%", "150.00", "6.50"},
                 {"+50%", "1.50a", "9.75"},
                 {"+100%", "15.00a", "19.50"}};
    for (const auto& star : stars) {
        OpenList();
        EXPECT_EQ(Text(Row(0, "unlock/building/rise")), star.promise);
        EXPECT_EQ(Text(Row(0, "unlock/building/button/cost")), star.price);
        Tap(Row(0, "unlock/building/button"));
        // Buying a star closes the list, which is why every round opens it again.
        EXPECT_FALSE(Active(kList));
        Wait(1);
        EXPECT_EQ(Text(Building(0, "UI/panel/progress/rate")), star.income);
        EXPECT_TRUE(Active(Building(0, "stars")) && Active(Building(0, "UI/panel/progress")));
    }
    OpenList();
    EXPECT_FALSE(Interactable(Row(0, "unlock/building/button")));
    EXPECT_EQ(Saved().Achievement(AchievementKind::kStarUpgrade).number, 4);
}

TEST_F(BuildingsTest, TwoStarsDuringOneFlightOfTheCameraBringWhatTheFirstOneDoes) {
    StartWith([](DataAsset& game) { game.Heart = {1, 1}; });
    // Both calls come before another frame runs, so the second star lands while the camera is
    // still answering the first. What the first star reveals must still appear, and the rate must
    // count both: 5 x 1.3 = 6.50.
    for (int star = 0; star < 2; ++star) GameManager::Inst().UpdateScene(0);
    Wait(1);
    EXPECT_TRUE(Active(Building(0, "stars")) && Active(Building(0, "UI/panel/progress")));
    EXPECT_TRUE(Active(Building(0, "collect/#0")));
    EXPECT_EQ(Text(Building(0, "UI/panel/progress/rate")), "6.50");
}

TEST_F(BuildingsTest, ATapBuysOneWorkerLevelAndAHoldAsManyAsThereAreCoinsFor) {
    StartWith([](DataAsset& game) { game.Coin = {100, 0}; });
    OpenList();
    const std::string button = Row(0, "unlock/worker/button");
    Tap(button);
    EXPECT_EQ(Text(Row(0, "unlock/worker/partrait/bottom/Level")), "Lv2");
    EXPECT_EQ(Text(Row(0, "unlock/seccoin/rate")), "5.50/2s");
    EXPECT_EQ(Text(button), "9.60");
    EXPECT_EQ(Amount(Saved().newclick), 8);
    EXPECT_THAT(Events(), HasSubstr("coin:8.00"));

    Hold(button, 0.62);
    EXPECT_EQ(Saved().LScenes[0].m_level, 4) << "two repeats, and nothing for the release";
    Hold(button, 3);
    EXPECT_EQ(Saved().LScenes[0].m_level, 7);
    EXPECT_NEAR(Amount(Saved().Coin), 20.56, 0.01);
    EXPECT_FALSE(Interactable(button));
}

TEST_F(BuildingsTest, ACollectibleIsTakenOnceAndComesBack) {
    StartWith([](DataAsset& game) {
        // Two stars set the factor of 1.2 on what an item brings, and the zeroed count makes this
        // the first collectible, the one that gets a hint.
        game.LScenes[0].s_level = 2;
        game.Achievement(AchievementKind::kCollectible).number = 0;
    });
    const std::string item = Building(0, "collect/#0");
    Wait(50);
    EXPECT_FALSE(Active(item));
    // Time away counts towards the collectible: it is missing after 50 s of play and present after
    // a restart with 100 s in between.
    Restart(100);
    EXPECT_TRUE(Active(Building(0, "UI/hint")));
    Tap(item);
    const int amount = Saved().CollectItem[0];
    // 1.2 x 6 to 10 is 7.2, 8.4, 9.6, 10.8 and 12, rounded to the nearest; cutting off the
    // fraction would give 9 and 10 for the middle ones.
    EXPECT_THAT(amount, testing::AnyOf(7, 8, 10, 11, 12));
    EXPECT_EQ(Text(Building(0, "UI/gain")), fmt::format("+{}", amount));
    EXPECT_FALSE(CanTap(item) || Active(Building(0, "UI/hint")));
    // Together with the limit below, this places the return between 49 and 70 s after the tap.
    Wait(49);
    EXPECT_FALSE(Active(item));
    WaitUntil(
        "the next one shows", [&] { return Active(item); }, 21);
}

// The Brambles' bonus: at two stars an item brings 1.2 x 6 to 10, here twice that.
TEST_F(BuildingsTest, TheCollectRateMultipliesWhatACollectibleBrings) {
    StartWith([](DataAsset& game) {
        game.LScenes[0].s_level = 2;
        // Makes a collectible due at once, so no wait is needed.
        game.LScenes[0].collecttime = 0;
        game.CollectRate = 2;
    });
    const std::string items = Building(0, "collect/");
    Tap(items + (Active(items + "#0") ? "#0" : "#1"));
    // Either of two items may have appeared, so both stocks are added. This equals the gain only
    // while both start at zero.
    const int amount = Saved().CollectItem[0] + Saved().CollectItem[1];
    // Rounding comes after the doubling: 2 x 8.4 = 16.8 gives 17, where doubling a rounded 8 would
    // give 16.
    EXPECT_THAT(amount, testing::AnyOf(14, 17, 19, 22, 24));
    EXPECT_EQ(Text(Building(0, "UI/gain")), fmt::format("+{}", amount));
}

TEST_F(BuildingsTest, EveryCollectibleCanBeReachedByDraggingAtCloseRange) {
    StartWith([](DataAsset& game) {
        AddBuildings(game, kBuildingCount);
        game.LScenes.front().s_level = 1;
        game.RewardIndex = kBillboardStageCount;
    });
    // As long as the longest return time checked above, so that each building has an item out.
    Wait(70);
    TapWhenReady(kHud + "/Top/collect");
    Wait(1);
    for (int index = 0; index < kBuildingCount; ++index) {
        // The reaching and tapping is itself the check; the loop has no expectation of its own.
        ReachAndTap(Building(index, Active(Building(index, "collect/#0")) ? "collect/#0" : "collect/#1"));
    }
}

TEST_F(BuildingsTest, TextsFitInEveryLanguage) {
    for (const Language language :
         {Language::kEnglish, Language::kKorean, Language::kChineseTraditional, Language::kChineseSimplified}) {
        StartWith([&](DataAsset& game) {
            AddBuildings(game, 7, 0);
            game.RewardIndex = 3;
            game.Coin = {900, 14};
            game.setdata.language = language;
        });
        OpenList();
        // With seven buildings owned, rows 0, 3 and 5 show the unlocked layout and row 7 the
        // locked one, whose offer is opened afterwards.
        for (const int row : {0, 3, 5, 7}) {
            Reach(Row(row, ""));
            EXPECT_THAT(FaultyTexts(), IsEmpty());
            Shot(fmt::format("buildings-{}-{}", static_cast<int>(language), row));
        }
        Tap(Row(7, "lock/lock"));
        Wait(0.5);
        EXPECT_THAT(FaultyTexts(), IsEmpty());
        Shot(fmt::format("unlock-{}", static_cast<int>(language)));
    }
}

}  // namespace
}  // namespace Playtest
