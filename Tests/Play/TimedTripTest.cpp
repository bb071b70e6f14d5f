// The second kind of airship, which the shipped game does not host: these tests do.
#include "Engine/Scene/Template.h"
#include "Framework/Resources/VnResources.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/Limits.h"
#include "Game/Managers/GameManager.h"
#include "Game/UI/Travel/Airship/subwindow_shipB.h"
#include "Game/World/Airship/ShipControllerB.h"
#include "Play/AirshipPlayTest.h"

namespace Playtest {
namespace {

using namespace Game;
using namespace Framework;

// Plays trips whose length is fixed at departure, with a window and a ship controller that Host
// adds to the running game by hand. Since a start or restart builds the scene anew, Host must be
// called again after each one. The usual path is OpenWindow, a departure, ComeHome and Collect,
// with the trip's state kept in shipdataB. The tests seed what is left to find on an island, then
// compare the trip's length, item and payment with the save.
const std::string kMap = "BG/journey/map/";

class TimedTripTest : public AirshipPlayTest {
protected:
    // Press, Reads and In take paths below the window named here.
    TimedTripTest() : AirshipPlayTest("UIRoot/Bottom/MainGameUI(Clone)/ShipWindowB(Clone)") {}

    void Host() {
        constexpr int kUnusedIndex = 99;
        IWindow& hud = *UIManager::Inst().GetWindow(Win_Game);
        // The prefab must exist under the HUD before the next line, which finds the window by its
        // cloned name.
        VnResources::Load<Template>("UIPrefab/ShipWindowB")->Instantiate(*hud.Transform);
        hud.AddSubWindow<subwindow_shipB>(kUnusedIndex, "ShipWindowB(Clone)").Init();
        Find("World/Island/ship").Add<ShipControllerB>();
        Wait(0.1);
    }

    void OpenWindow(const std::function<void(DataAsset&, CardsData&)>& edit) {
        EditSaves([&](DataAsset& game, CardsData& cards) {
            // The middle game is set up only when no buildings exist, so a later call in the same
            // test keeps what was won before. shipdataB is reset either way, which leaves the
            // airship docked.
            if (game.LScenes.empty()) MiddleGame(game, cards);
            game.shipdataB = {};
            edit(game, cards);
        });
        Start();
        Host();
        TapAirship();
    }

    void DepartForTheMeadow() {
        // The map opens on the first island; one step brings the second, IslandList[1].
        Press(kMap + "next");
        Press(kMap + "Button");
        Press("GoWindow/BG/btn");
    }

    void ComeHome() {
        // The absence covers the whole trip, but the game has to notice the end by itself. Tapping
        // before the state is kBack would not bring up the completed trip.
        Away(Save().shipdataB.total);
        WaitUntil("the trip ends", [] { return Save().shipdataB.state == TripState::kBack; });
        TapAirship();
    }

    void Collect() {
        Press("complete/complete");
        // Both ways to collect must close at once, or the reward could be taken twice while it is
        // being paid.
        EXPECT_FALSE(CanTap(In("complete/complete")));
        EXPECT_FALSE(CanTap(In("complete/Button")));
        Wait(1.5);
    }
};

TEST_F(TimedTripTest, EnergySetsTheLengthAndWhatIsLeftOnTheIslandTheItem) {
    const struct {
        float energy;
        int seconds, postcardsFrom, eggs, special;
        subwindow_shipB::Item item;
        int index;
    } cases[] = {
        {60.5f, 300, 0, 8, 0, subwindow_shipB::kNoItem, 17},
        {100, 500, 0, 2, 0, subwindow_shipB::kEgg, 11},
        {181, 900, 1, 8, 0, subwindow_shipB::kSpecialMan, 33},
        {1, 300, 1, 8, 1, subwindow_shipB::kPostcard, 0},
    };
    for (const auto& trip : cases) {
        SCOPED_TRACE(trip.item);
        OpenWindow([&](DataAsset& game, CardsData& cards) {
            // Exactly the price of this departure, so the balance must be zero afterwards.
            game.Diamond = 30;
            game.LToyman[0].energy = trip.energy;
            // Cards with an id below postcardsFrom stay locked, and the next line sets the count
            // to match. With 1, just card 0 is left to find; with 0, none.
            for (CardsData::Carddata& card : cards.cardlist2) card.islocked = card.id < trip.postcardsFrom;
            game.IslandList[1].story = kPostcardsPerIsland - trip.postcardsFrom;
            game.IslandList[1].egg = trip.eggs;
            game.IslandList[1].special = trip.special;
        });
        // Taken before the departure, as the base for the one insect or person that a trip may
        // add.
        const size_t insects = Save().LInsect.size(), people = Save().LToyman.size();
        const int trips = Trips(Save());
        DepartForTheMeadow();
        EXPECT_EQ(Save().Diamond, 0);
        EXPECT_EQ(Save().shipdataB.total, trip.seconds);
        EXPECT_EQ(Save().shipdataB.rewardtype, trip.item);
        EXPECT_EQ(Save().shipdataB.rewardindex, trip.index);
        // The traveller leaves the island for the trip and must be back after the collection.
        EXPECT_FALSE(Active("World/Man/#0"));

        ComeHome();
        Look("timed-complete");
        EXPECT_EQ(Shows("complete/info/reward"), trip.item != subwindow_shipB::kNoItem);
        Collect();
        EXPECT_EQ(Save().shipdataB.state, TripState::kDocked);
        EXPECT_EQ(Trips(Save()), trips + 1);
        EXPECT_EQ(Save().LToyman[0].energy, 0);
        EXPECT_TRUE(Active("World/Man/#0"));
        EXPECT_EQ(Save().LInsect.size(), insects + (trip.item == subwindow_shipB::kEgg));
        EXPECT_EQ(Save().LToyman.size(), people + (trip.item == subwindow_shipB::kSpecialMan));
        EXPECT_EQ(Shows(kMap + "hint"), trip.item == subwindow_shipB::kPostcard);
    }

    Look("timed-map");
    // The last case won the missing postcard, so the file must hold a full count, a docked airship
    // and an unlocked card 0.
    EXPECT_EQ(Saved(DataAsset::kFileName)["IslandList"][1]["story"].AsInt(), kPostcardsPerIsland);
    EXPECT_EQ(Saved(DataAsset::kFileName)["shipdataB"]["state"].AsInt(), 0);
    EXPECT_FALSE(Saved(CardsData::kFileName)["cardlist2"][0]["islocked"].AsBool());
    Press(kMap + "info/info/line2/icon");
    Look("timed-album");
    Press("story/book/#0");
    EXPECT_EQ(Reads("story/bigcard/title/name"), "Safe Landing");
    // Card 0 is open already, so one step fewer than there are cards shows them all. Having seen
    // them clears the tip checked below.
    for (int card = 1; card < kPostcardsPerIsland; ++card) Press("story/bigcard/next");
    Press("story/bigcard/title/close");
    Press("story/close");
    EXPECT_FALSE(Shows(kMap + "info/info/line2/icon/icon/tip"));
}

TEST_F(TimedTripTest, AnIslandWithoutPostcardsOfItsOwnSendsAViewOfItself) {
    // With all eggs found, the trip from the first island has to fall back on a view, whose page
    // in the book is the saved rewardindex.
    OpenWindow([](DataAsset& game, CardsData&) { game.IslandList[0].egg = kEggsPerIsland; });
    Press(kMap + "Button");
    Press("GoWindow/BG/btn");
    ComeHome();
    Collect();
    Press(kMap + "info/info/line2/icon");
    Press("story/book/#" + std::to_string(Save().shipdataB.rewardindex));
    Look("timed-view");
    EXPECT_EQ(Reads("story/bigcard/title/name"), "Seashell Shoal");
    EXPECT_TRUE(Reads("story/bigcard/des").starts_with("A bucket of beach"));
}

TEST_F(TimedTripTest, AdvertisementsRefillEnergyAndDoubleTheReward) {
    OpenWindow([](DataAsset& game, CardsData&) { game.LToyman[0].energy = 0; });
    Press(kMap + "Button");
    Look("timed-departure");
    // Without energy the departure button gives way to the one for the advertisement.
    EXPECT_FALSE(Shows("GoWindow/BG/btn"));
    Press("GoWindow/BG/ebtn");
    TapWhenReady(In("GoWindow/BG/btn"));
    // The same length as for 100 energy in the cases above.
    EXPECT_EQ(Save().shipdataB.total, 500);

    Restart(100);
    // The restart has rebuilt the HUD, so the window and controller must be added again before the
    // message below can reach them.
    Host();
    EXPECT_FALSE(Active("World/Man/#0"));
    Send(Win_Game, Msg_OpenShipB, false);
    Wait(0.5);
    Look("timed-away");
    Press("trip/Title/close");
    ComeHome();
    const CoinType hearts = GameManager::Mul(Save().eHeart, 4.15f);
    EXPECT_EQ(Reads("complete/info/heart/num"), GameManager::CoinTypetToString(hearts));
    EXPECT_EQ(Reads("complete/info/coin/num"), GameManager::CoinTypetToString(GameManager::Mul(Save().SecCoin, 165)));
    // Worked out before the button is pressed, while the balance is still without the reward; the
    // advertisement doubles the hearts shown.
    const CoinType expected = GameManager::Add(Save().Heart, GameManager::Mul(hearts, 2));
    // Drops the calls recorded so far, so that the first LogEvent read below belongs to this
    // reward.
    Calls();
    Press("complete/Button");
    WaitUntil("the trip is paid", [] { return Save().shipdataB.state == TripState::kDocked; });
    const Engine::Value report = Calls("LogEvent").at(0);
    EXPECT_EQ(report[3].AsString(), "CompleteJourney");
    // Twice the 165 seconds of income shown in the window.
    EXPECT_EQ(report[6].AsString(), "coin:" + GameManager::CoinTypetToString(GameManager::Mul(Save().SecCoin, 330)));
    EXPECT_NEAR(Save().Heart.number, expected.number, 1e-4);
}

TEST_F(TimedTripTest, ItsPricesAndRoutesAreItsOwn) {
    // The ship costs 300 and leaves 29, with which the departure to the third island below must be
    // refused.
    OpenWindow([](DataAsset& game, CardsData&) { game.Diamond = 329; });
    Press("BG/togglegroup/ship");
    Press("BG/ship/bg/ScrollView/Viewport/Content/#1");
    EXPECT_EQ(Reads("BG/ship/bg/btnlist/coins"), "300.00e");
    Press("BG/ship/bg/ScrollView/Viewport/Content/#2");
    Press("BG/ship/bg/btnlist/diamonds");
    Press("BG/ship/bg/btnlist/use");
    EXPECT_EQ(Save().Diamond, 29);
    EXPECT_EQ(Cards().ShipIndex, 2);

    Press("BG/togglegroup/journey");
    Press(kMap + "next");
    Press(kMap + "next");
    Press(kMap + "Button");
    EXPECT_FALSE(CanTap(In("GoWindow/BG/btn")));
    Press("GoWindow/BG/Title/close");
    Press(kMap + "next");
    // One island further on, the map doesn't even offer a departure.
    EXPECT_FALSE(CanTap(In(kMap + "Button")));
}

}  // namespace
}  // namespace Playtest
