// The insect island's coins, and the piggy bank.
#include <gmock/gmock.h>

#include <cmath>

#include "Game/Managers/LangManager.h"
#include "Play/PlayTest.h"
#include "Play/ReadySaves.h"

namespace Playtest {
namespace {

using namespace Game;

const std::string kIsland = "World/insect_island(Clone)";
const std::string kBank = kIsland + "/piggy/Canvas/Button";
const std::string kWindow = "UIRoot/Bottom/PiggyWindow(Clone)";

// Each level stands for a factor of 1000, so {5, 2} is 5 * 1000 * 1000 = 5e6, the sum the payment
// tests below expect.
double Amount(CoinType coins) { return coins.number * std::pow(1000.0, coins.level); }

class PiggyTest : public PlayTest {
protected:
    static CardsData& Cards() { return CardsData::Instance(); }

    // Gives paths, not nodes, so that each use looks the button up afresh; coins come and go
    // between the calls.
    std::vector<std::string> CoinsOnTheIsland() {
        std::vector<std::string> buttons;
        for (const auto& coin : Find("World/Coins").Children()) {
            if (coin->Active()) buttons.push_back(coin->Child({0, 0}).Path());
        }
        return buttons;
    }

    // The saved count and the coins to be seen must agree, so both are compared with the same
    // number.
    void ExpectCoins(int count) {
        EXPECT_EQ(Cards().Coindata.Current, count);
        EXPECT_EQ(std::ssize(CoinsOnTheIsland()), count);
    }

    // A coin may lie under another, so this taps where it is, twice in quick succession.
    void GatherCoins() {
        while (!CoinsOnTheIsland().empty()) {
            // Brings one coin within reach. The loops below take whatever else can be tapped from
            // there, and the outer loop returns for the rest.
            Reach(CoinsOnTheIsland().front());
            Wait(1);
            for (int tap = 0; tap < 2; ++tap) {
                // The list is made once per pass while the taps change what is there, hence the
                // CanTap before each tap. The second pass gets at coins the first has uncovered,
                // and taps again those still shown, which must not fill the bank twice.
                for (const std::string& coin : CoinsOnTheIsland()) {
                    if (CanTap(coin)) Tap(coin);
                }
            }
            Wait(1);
        }
    }
};

TEST_F(PiggyTest, TheIslandIsBoughtAtItsLockAndHasNoCoinsBefore) {
    EditSaves(AfterTutorial);
    // Works on what the call before has written, so the ready save comes first and the changes
    // after it.
    EditSaves([](DataAsset& game, CardsData&) {
        AddBuildings(game, 3);
        game.RewardIndex = UnlockStage::kInsectIsland;
        game.Coin = {150, 2};
    });
    Start();
    // Three minutes away would bring coins to an island that is owned, as the next test shows;
    // before the purchase they must bring none.
    Away(180);
    ExpectCoins(0);
    Reach(kIsland + "/Canvas/lock/sign/Button");
    Shot("insect-island-locked");
    Tap(kIsland + "/Canvas/lock/sign/Button");
    TapWhenReady("UIRoot/Bottom/Confirmwindow(Clone)/bg/Button");
    Wait(2);
    Shot("insect-island-bought");
    EXPECT_TRUE(Active(kBank));
    EXPECT_EQ(Find("World/Insect").ChildCount(), 1);
    EXPECT_FALSE(Active(kIsland + "/Canvas/lock"));
}

TEST_F(PiggyTest, TheCoinsOnTheIslandAreTheSavedOnesAndEachFillsTheBankOnce) {
    EditSaves(MiddleGame);
    EditSaves([](DataAsset&, CardsData& cards) {
        cards.Coindata = {.Max = 6, .Current = 2};
        cards.Piggydata.Max = 8;
    });
    Start();
    ExpectCoins(2);
    // A coin comes for each full minute away: 65 seconds make 2 into 3, and the 125 seconds below
    // make 3 into 5.
    Away(65);
    ExpectCoins(3);
    Restart(125);
    ExpectCoins(5);
    WaitUntil(
        "the insect drops one", [] { return Cards().Coindata.Current == 6; }, 120);
    // With Max at 6 the island is full, so more time must add nothing.
    Wait(150);
    ExpectCoins(6);
    Reach(kBank);
    Shot("insect-island-coins");

    GatherCoins();
    ExpectCoins(0);
    const int banked = Cards().Piggydata.Current;
    EXPECT_THAT(banked, testing::AnyOf(6, 7)) << "the insect may have dropped one more";
    // Each coin put into the bank is worth 20 times SecCoin: six of them make 120 times, seven
    // 140.
    EXPECT_NEAR(Amount(Cards().Piggydata.gold) / Amount(DataAsset::Instance().SecCoin), 20 * banked, 0.01);

    // The bank holds 6 or 7 of 8, and three minutes bring three more coins, so at least one finds
    // no room. It still leaves the island, as the count of zero after the restart shows.
    Away(3 * 60);
    GatherCoins();
    EXPECT_EQ(Cards().Piggydata.Current, 8) << "a full bank takes no more";
    Restart();
    ExpectCoins(0);
}

TEST_F(PiggyTest, AFullBankPaysOnceAndAnyBankThreeFoldForAnAdvertisement) {
    struct Case {
        int inside;
        std::string button;
        double paid;
    };
    for (const Case& claim : {Case{20, "/BG/Get", 1}, Case{5, "/BG/Ad", 3}}) {
        SCOPED_TRACE(claim.button);
        EditSaves(MiddleGame);
        EditSaves([&](DataAsset& game, CardsData& cards) {
            // Without stars the buildings earn nothing untapped.
            for (DataAsset::Scenes& building : game.LScenes) building.s_level = 0;
            game.LInsect.resize(1);
            game.Coin = {};
            cards.Piggydata = {.Level = 1, .Max = 20, .Current = claim.inside, .gold = {5, 2}};
        });
        Start();
        ReachAndTap(kBank);
        Wait(0.5);
        Shot("piggy-window");
        EXPECT_EQ(FaultyTexts(), std::vector<std::string>{});
        EXPECT_EQ(Interactable(kWindow + "/BG/Get"), claim.inside == 20);
        Tap(kWindow + claim.button);
        Wait(7);
        const DataAsset& game = DataAsset::Instance();
        // Only the gold is multiplied; every coin inside adds 20 times SecCoin on top, whichever
        // button is used. The full bank pays 5e6 + 400 * SecCoin, and the advertisement with five
        // coins 15e6 + 100 * SecCoin.
        EXPECT_NEAR(Amount(game.Coin), 5e6 * claim.paid + claim.inside * 20 * Amount(game.SecCoin), 100);
        EXPECT_EQ(Cards().Piggydata.Current, 0);
        EXPECT_FALSE(Active(kWindow));
    }
}

// The claims are live only when they pay: the plain one for a full bank, the three-fold one for coins in it.
TEST_F(PiggyTest, EachClaimIsOffWhenItWouldPayNothing) {
    const struct {
        int inside;
        bool enlarged;
        // What the plain and the three-fold button should allow for each bank.
        bool claim, triple;
    } kBanks[]{{20, false, true, true}, {20, true, false, true}, {5, false, false, true}, {0, false, false, false}};
    for (const auto& bank : kBanks) {
        SCOPED_TRACE(testing::Message() << bank.inside << (bank.enlarged ? " enlarged" : ""));
        EditSaves(MiddleGame);
        // The gold is left at nothing, so the number of coins inside and the room for them decide
        // which buttons are live.
        EditSaves(
            [&](DataAsset&, CardsData& cards) { cards.Piggydata = {.Level = 1, .Max = 20, .Current = bank.inside}; });
        Start();
        ReachAndTap(kBank);
        // Enlarging a full bank gives it room again: its 20 coins no longer fill it, so the plain
        // claim goes off while the three-fold one stays.
        if (bank.enlarged) {
            TapWhenReady(kWindow + "/BG/screen/level_up");
            TapWhenReady(kWindow + "/LevelUp/BG/Button");
        }
        Wait(0.5);
        EXPECT_EQ(Interactable(kWindow + "/BG/Get"), bank.claim);
        EXPECT_EQ(Text(kWindow + "/BG/Get/Text"), LangManager::Inst().GetText(bank.claim ? "UI53" : "UI271"));
        EXPECT_EQ(Interactable(kWindow + "/BG/Ad"), bank.triple);
        EXPECT_EQ(Text(kWindow + "/BG/Ad/Text"),
                  LangManager::Inst().GetText(bank.triple ? "Piggy.Triple" : "Piggy.Empty"));
    }
}

// What a flight carries is paid as it sets off: whatever ends the game in flight, the next start has it once.
TEST_F(PiggyTest, CoinsInFlightAreKeptWhenTheGameIsQuitOrKilled) {
    const std::vector<std::pair<const char*, std::function<void()>>> endings{
        {"quit", [this] { Restart(); }},
        {"focus lost, then killed",
         [this] {
             // Away comes first, with no time passing, so that the game loses the focus just
             // before it is killed.
             Away(0);
             Kill();
         }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        EditSaves(MiddleGame);
        EditSaves([](DataAsset& game, CardsData& cards) {
            for (DataAsset::Scenes& building : game.LScenes) building.s_level = 0;
            game.LInsect.resize(1);
            game.Coin = {};
            cards.Piggydata = {.Level = 1, .Max = 20, .Current = 20, .gold = {5, 2}};
            cards.Coindata = {.Max = 6, .Current = 3};
        });
        Start();
        // Taken before the game is ended, and used afterwards to work out what the bank had to
        // pay.
        const double income = Amount(DataAsset::Instance().SecCoin);

        // The bank's coins fly to the HUD for over two seconds.
        ReachAndTap(kBank);
        Wait(0.5);
        Tap(kWindow + "/BG/Get");
        Wait(0.3);
        end();
        // A payment that was lost would leave nothing here and one made twice 10e6 or more, both
        // far outside the margin of 100.
        EXPECT_NEAR(Amount(DataAsset::Instance().Coin), 5e6 + 20 * 20 * income, 100);
        EXPECT_EQ(Cards().Piggydata.Current, 0);

        // The island's coins fly into the bank.
        Reach(CoinsOnTheIsland().front());
        Wait(1);
        Tap(CoinsOnTheIsland().front());
        Wait(0.1);
        // Read from the game and not assumed to be 1. Whatever the tap has banked, bank and island
        // must still add up to three after the next start.
        const int banked = Cards().Piggydata.Current;
        EXPECT_GT(banked, 0);
        end();
        EXPECT_EQ(Cards().Piggydata.Current, banked);
        EXPECT_EQ(Cards().Coindata.Current, 3 - banked);
        ExpectCoins(3 - banked);
    }
}

TEST_F(PiggyTest, TheLevelUpFitsItsTextsInEveryLanguage) {
    using enum Language;
    for (const Language language : {kEnglish, kKorean, kChineseTraditional, kChineseSimplified}) {
        EditSaves(MiddleGame);
        // The language is set in the save, so each one needs a start of its own.
        EditSaves([&](DataAsset& game, CardsData&) { game.setdata.language = language; });
        Start();
        ReachAndTap(kBank);
        TapWhenReady(kWindow + "/BG/screen/level_up");
        Wait(0.5);
        EXPECT_EQ(FaultyTexts(), std::vector<std::string>{});
    }
}

TEST_F(PiggyTest, LevelsCostWhatTheLabelSaysAndAnAdvertisementMakesUpTheRest) {
    EditSaves(MiddleGame);
    // 105 diamonds pay for the first two levels and leave 25, too few for the third at 70.
    EditSaves([](DataAsset& game, CardsData&) { game.Diamond = 30 + 50 + 25; });
    Start();
    ReachAndTap(kBank);
    for (const std::string price : {"30", "50", "70"}) {
        TapWhenReady(kWindow + "/BG/screen/level_up");
        EXPECT_EQ(Text(kWindow + "/LevelUp/BG/Button/num"), price);
        TapWhenReady(kWindow + "/LevelUp/BG/Button");
    }
    EXPECT_EQ(Cards().Piggydata.Level, 3);
    // The third press in the loop could not be paid, so the level is still 3 and this window has
    // opened to offer the advertisement.
    TapWhenReady("UIRoot/Top/DiaWindow(Clone)/BG/Button");
    Wait(4);
    Shot("piggy-level-up");
    Tap(kWindow + "/LevelUp/BG/Button");
    // 25 were left, the advertisement added 50 and the level took 70, which makes 5.
    EXPECT_EQ(DataAsset::Instance().Diamond, 5);
    EXPECT_EQ(Text(kWindow + "/BG/screen/coin_num"), "0/50");
    EXPECT_FALSE(Active(kWindow + "/BG/screen/level_up"));
}

}  // namespace
}  // namespace Playtest
