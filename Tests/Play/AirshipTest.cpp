/*
 * Plays through the airship's window in a running game: the guided first trip, paid trips, the
 * picker of travellers, the island map, the album, the ship models and the fit of the texts. A
 * test edits the saves, starts the game, opens the window and taps its way through, then checks
 * what is shown, the game's data in memory and, for purchases, the saves on the disk. Press(),
 * Shows(), Reads() and Look() belong to the base fixture; the first three add the window's root to
 * a path, while CanTap(), Find() and TapWhenReady() take whole paths and need In().
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Engine/Animation/Skeleton.h"
#include "Framework/Resources/VnResources.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/Limits.h"
#include "Game/Managers/GameManager.h"
#include "Game/UI/Travel/Album/subwindow_story.h"
#include "Game/World/Airship/ShipController.h"
#include "Play/AirshipPlayTest.h"
#include "Play/Tutorial.h"

namespace Playtest {
namespace {

using namespace Game;

// These paths start at the window's root. kMap has to stand before kIslands, which is built from
// it, as such constants are initialised from top to bottom.
const std::string kMap = "BG/journey/map/";
const std::string kIslands = kMap + "ScrollView/Viewport/Content/";
const std::string kModels = "BG/ship/bg/";

class AirshipTest : public AirshipPlayTest {
protected:
    AirshipTest() : AirshipPlayTest("UIRoot/Bottom/ShipWindow(Clone)") {}

    // The saves are edited before Start(): first into a game that is well under way, then with the
    // test's own changes, which win where both set the same value.
    void OpenWindow(const std::function<void(DataAsset&, CardsData&)>& edit) {
        EditSaves(MiddleGame);
        EditSaves(edit);
        Start();
        TapAirship();
    }

    // A negative distance drags to the left, towards the next island. The wait lets the map come
    // to rest before anything is read.
    void Swipe(float distance) {
        GetDriver().Drag({360, 560}, {360 + distance, 560}, 0.3);
        Wait(1);
    }

    void SelectModel(int index) { Press(fmt::format("{}ScrollView/Viewport/Content/#{}", kModels, index)); }

    // Finds out by dragging, so when the answer is yes the camera is left in another place.
    bool CameraIsFree() {
        const Engine::Vec3 before = Find("Main Camera").Position();
        GetDriver().Drag({20, 640}, {120, 640}, 0.2);
        return Find("Main Camera").Position().x != before.x;
    }
};

TEST_F(AirshipTest, TheGuideLeadsToAFreeFirstTrip) {
    EditSaves(MiddleGame);
    // 3 diamonds would not pay the usual 20, so only a free trip can start, and all 3 must be left
    // afterwards.
    EditSaves([](DataAsset& game, CardsData&) { game.Diamond = 3; });
    Start();
    ShipController::InScene().SetShipGuide();
    TapAirship();
    for (const std::string step : {"guid1", "guid2", "guid3", "guid4"}) {
        Look("ship-" + step);
        EXPECT_THAT(TextsUnderHands(), testing::IsEmpty()) << step;
        Press(step + "/Button");
    }
    EXPECT_TRUE(Shows("GoWindow/BG/pointer"));
    EXPECT_THAT(TextsUnderHands(), testing::IsEmpty());
    EXPECT_FALSE(Shows("GoWindow/BG/tip"));
    EXPECT_EQ(Reads("GoWindow/BG/btn/Text"), "Free");
    EXPECT_FALSE(Shows("GoWindow/BG/btn/icon"));
    Press("GoWindow/BG/tinyman/#2");
    Press("GoWindow/BG/btn");

    EXPECT_EQ(Save().Diamond, 3);
    EXPECT_EQ(Save().shipdata.state, TripState::kTravelling);
    EXPECT_EQ(Save().shipdata.islandid, 1);
    EXPECT_EQ(Save().shipdata.manid, 2);
    // The traveller has left the ground and is aboard. The skin follows the id of the person
    // picked, not the index 2.
    EXPECT_FALSE(Active("World/Man/#2"));
    EXPECT_TRUE(Active(kPassenger));
    EXPECT_EQ(Find(kPassenger).Get<Engine::Skeleton>().SkinName(), fmt::format("skin{}", Save().LToyman[2].id));
    // An empty path stands for the window's root, so the whole window has closed.
    EXPECT_FALSE(Shows(""));
    EXPECT_TRUE(CameraIsFree());

    TapWhenReady("UIRoot/Bottom/MainGameUI(Clone)/Top/ship");
    EXPECT_TRUE(Shows("eventwindow"));
    EXPECT_FALSE(Shows("BG"));
}

TEST_F(AirshipTest, LaterTripsCostTwentyDiamondsAndAnAdvertisementCanMakeThemUp) {
    OpenWindow([](DataAsset& game, CardsData&) {
        // With trips already made the next one is no longer free, and 19 is one diamond short of
        // the price.
        Trips(game) = 2;
        game.Diamond = 19;
    });
    Press(kMap + "Button");
    EXPECT_TRUE(Shows("GoWindow/BG/tip"));
    EXPECT_EQ(Reads("GoWindow/BG/btn/Text"), "20");
    EXPECT_TRUE(Shows("GoWindow/BG/btn/icon"));
    Press("GoWindow/BG/btn");
    EXPECT_EQ(Save().shipdata.state, TripState::kDocked);
    EXPECT_EQ(Save().Diamond, 19);

    // The refused tap has opened the diamond window. What its button brings is not assumed: the
    // balance is read once the tip has gone, and the trip must take 20 from that.
    TapWhenReady("UIRoot/Top/DiaWindow(Clone)/BG/Button");
    WaitUntil("the tip goes", [&] { return !Shows("GoWindow/BG/tip"); });
    const int diamonds = Save().Diamond;
    TapWhenReady(In("GoWindow/BG/btn"));
    EXPECT_EQ(Save().shipdata.state, TripState::kTravelling);
    EXPECT_EQ(Save().Diamond, diamonds - 20);
}

TEST_F(AirshipTest, ThePickerPagesThroughEverybodyTiredOrNot) {
    OpenWindow([](DataAsset& game, CardsData&) {
        // Twelve people fill the first page and the thirteenth, index 12, stands alone on the
        // second. Two pages have the dots #0 and #1, hence no #2.
        AddPeople(game, 13);
        game.LToyman[1].energy = 12.5f;
        game.LToyman[12].energy = 0;
        Trips(game) = 2;
        game.Diamond = 20;
    });
    Press(kMap + "Button");
    // There is no page to the left of the first, so #1 is still person 1, with the energy of 12.5
    // set above.
    Press("GoWindow/BG/page/left");
    Press("GoWindow/BG/tinyman/#1");
    EXPECT_EQ(Reads("GoWindow/BG/info/rate2"), "12.5");
    EXPECT_FALSE(Shows("GoWindow/BG/tinyman/#0/frame"));
    EXPECT_FALSE(Shows("GoWindow/BG/page/dot/#2"));

    Press("GoWindow/BG/page/right");
    // The second step to the right stays on the last page. Nobody is tapped there, yet person 12
    // is sent: turning the page chooses the first person on it. Having no energy does not prevent
    // the trip.
    Press("GoWindow/BG/page/right");
    Look("ship-tired");
    EXPECT_TRUE(Shows("GoWindow/BG/page/dot/#1/marker"));
    EXPECT_TRUE(Shows("GoWindow/BG/tinyman/#0/exhausted"));
    EXPECT_TRUE(Shows("GoWindow/BG/info/lack"));
    EXPECT_FALSE(CanTap(In("GoWindow/BG/tinyman/#1")));
    Press("GoWindow/BG/btn");
    EXPECT_EQ(Save().shipdata.manid, 12);
    EXPECT_EQ(Save().Diamond, 0);
}

TEST_F(AirshipTest, WithoutPeopleNoTripStarts) {
    OpenWindow([](DataAsset& game, CardsData&) { game.LToyman.clear(); });
    Press(kMap + "Button");
    EXPECT_FALSE(Shows("GoWindow/BG/btn"));
    Press("GoWindow/BG/Title/close");
    EXPECT_TRUE(CanTap(In("BG/close")));
}

TEST_F(AirshipTest, TheMapSnapsFromIslandToIslandAndKeepsItsPage) {
    OpenWindow([](DataAsset& game, CardsData& cards) {
        game.IslandList[1].story = kPostcardsPerIsland;
        game.IslandList[1].egg = kEggsPerIsland;
        std::fill_n(cards.RoomItemList.begin() + kRoomItemsPerIsland, kRoomItemsPerIsland, RoomItemState::kPlaced);
        cards.RoomItemList[13] = RoomItemState::kFound;
        cards.cardlist2[0].islocked = false;
        game.IslandList[0].egg = 1;
    });
    // In this save the trip button and the story tip are on together or off together, so one flag
    // covers both.
    const auto expectPage = [&](const char* page, const char* percent, bool open) {
        EXPECT_EQ(Reads(kMap + "page"), page);
        EXPECT_EQ(Reads(kMap + "info/progress/num"), percent);
        EXPECT_EQ(Interactable(In(kMap + "Button")), open);
        EXPECT_EQ(Shows("BG/togglegroup/story/tip"), open);
    };
    expectPage("1/6", "100%", true);
    EXPECT_TRUE(Shows(kIslands + "#0/Button/tip"));
    // A drag of 50 is too short and the map falls back to the first island, while 150 is enough to
    // move on.
    Swipe(-50);
    expectPage("1/6", "100%", true);
    Swipe(-150);
    expectPage("2/6", "5%", false);
    EXPECT_NEAR(Find(In(kIslands + "#1")).Position().x, 360, 1);
    Press(kIslands + "#1/Button");
    EXPECT_TRUE(Shows("")) << "only one island has a showroom";

    Press("BG/togglegroup/ship");
    Press("BG/close");
    TapAirship();
    // Opened again, the window shows the map and not the ship tab that was open when it closed,
    // but the map is still on its second page.
    EXPECT_FALSE(Shows("BG/ship"));
    expectPage("2/6", "5%", false);
    Press(kMap + "last");
    expectPage("1/6", "100%", true);
}

TEST_F(AirshipTest, TheTravellerGetsOffAndIsShownTheShowroom) {
    OpenWindow([](DataAsset& game, CardsData& cards) {
        // The ship is back with person 3 aboard, and opening the window is what ends the trip: the
        // ship counts as docked and the person stands among the others again.
        game.shipdata = {.state = TripState::kBack, .manid = 3, .islandid = 1};
        Trips(game) = 1;
        cards.RoomItemList[10] = RoomItemState::kFound;
    });
    EXPECT_EQ(Save().shipdata.state, TripState::kDocked);
    EXPECT_TRUE(Active("World/Man/#3"));
    EXPECT_FALSE(Active(kPassenger));
    Look("ship-guid5");
    EXPECT_THAT(TextsUnderHands(), testing::IsEmpty());
    Press("guid5/Button");
    EXPECT_TRUE(Active("Room(Clone)/#1/#5")) << "the room's own hint";
    EXPECT_THAT(TextsUnderHands(), testing::IsEmpty());
    EXPECT_FALSE(Shows(""));
}

TEST_F(AirshipTest, TheAlbumStepsThroughTheWonCardsAndMarksThemRead) {
    // Only cards 1 and 6 are won, so the arrows have two cards to step between and pass over the
    // locked ones.
    OpenWindow([](DataAsset&, CardsData& cards) { cards.cardlist2[1].islocked = cards.cardlist2[6].islocked = false; });
    Press("BG/togglegroup/story");
    EXPECT_FALSE(CanTap(In("story/book/#0")));
    EXPECT_TRUE(Shows("story/dot/#6"));

    Press("story/book/#1");
    // Card 1 is the first won card, so this step stays on it and card 6 remains unread. Of the two
    // steps forward below, the first reaches card 6 and the second stays there, as the arrows do
    // not wrap round.
    Press("story/bigcard/previous");
    EXPECT_EQ(Reads("story/bigcard/title/name"), "Mount Sandwich");
    EXPECT_TRUE(Cards().cardlist2[6].unread);
    EXPECT_TRUE(Shows("BG/togglegroup/story/tip"));
    Press("story/bigcard/next");
    Press("story/bigcard/next");
    EXPECT_EQ(Reads("story/bigcard/title/name"), "Meadow Diary");
    EXPECT_NE(Reads("story/bigcard/des").find("snail"), std::string::npos);
    EXPECT_FALSE(Shows("BG/togglegroup/story/tip")) << "the last new card was read with the arrows";
    Press("story/bigcard/title/close");
    EXPECT_FALSE(Shows("story/dot/#6"));

    Press("story/ScrollView/Viewport/Content/#1");
    EXPECT_FALSE(CanTap(In("story/book/#1")));

    auto& album = *Framework::UIManager::Inst().GetWindow(Framework::Win_Ship)->GetSubWindow<subwindow_story>();
    // Starting from tab 1, right leads to 2 and then stays there, and left leads to 1, to 0 and
    // then stays there. The won card 1 belongs to tab 0, so it can be tapped only on that one.
    for (const int tab : {2, 2, 1, 0, 0}) {
        tab == 2 ? album.rightPage() : album.leftPage();
        EXPECT_TRUE(Shows(fmt::format("story/ScrollView/Viewport/Content/#{}/marker", tab)));
        EXPECT_EQ(CanTap(In("story/book/#1")), tab == 0);
    }
}

TEST_F(AirshipTest, ModelsAreBoughtInThreeWaysAndSavedWithTheirPrice) {
    OpenWindow([](DataAsset& game, CardsData&) {
        game.Coin = {300, 3};
        game.Diamond = 199;
    });
    Press("BG/togglegroup/ship");
    EXPECT_TRUE(Shows(kModels + "btnlist/inUse"));

    SelectModel(1);
    Press(kModels + "btnlist/coins");
    EXPECT_LT(Saved(DataAsset::kFileName)["Coin"]["level"].AsInt(), 3);
    SelectModel(2);
    Press(kModels + "btnlist/diamonds");
    // Price and model are both read from the disk, since a save with only one of them would lose
    // the player's diamonds or give the model away. Model 2 costs 100: 199 - 100 = 99.
    EXPECT_EQ(Saved(DataAsset::kFileName)["Diamond"].AsInt(), 99);
    EXPECT_TRUE(Saved(CardsData::kFileName)["shiplist"][2]["unlocked"].AsBool());
    SelectModel(3);
    EXPECT_FALSE(CanTap(In(kModels + "btnlist/diamonds")));

    SelectModel(4);
    Press(kModels + "btnlist/pack");
    Press("shopwindow/BG/buy");
    TapWhenReady("Native/Pay/cancel");
    // A cancelled payment unlocks nothing and leaves the buy button ready for a second try. The
    // confirmed one adds 4000 diamonds to the 99.
    EXPECT_FALSE(Cards().shiplist[4].unlocked);
    TapWhenReady(In("shopwindow/BG/buy"));
    TapWhenReady("Native/Pay/confirm");
    WaitUntil("the pack's panel closes", [&] { return !Shows("shopwindow"); });
    EXPECT_EQ(Save().Diamond, 4099);

    for (const int model : {1, 2, 4}) {
        SelectModel(model);
        Press(kModels + "btnlist/use");
        // The choice is saved by its index from 0, while the rig folders count from 1: model 4
        // wears ship_tag5.
        EXPECT_EQ(Saved(CardsData::kFileName)["ShipIndex"].AsInt(), model);
        EXPECT_EQ(Find("World/Island/ship/body").Get<Engine::Skeleton>().GetRig(),
                  Framework::VnResources::Load<Engine::Rig>(fmt::format("spine/ship_tag{}/SkeletonData", model + 1)));
    }
}

TEST_F(AirshipTest, OneRefillOfTheShowroomsTapsOutlivesAChangeOfLanguage) {
    OpenWindow([](DataAsset&, CardsData&) {});
    const GameManager& game = GameManager::Inst();
    EXPECT_EQ(game.GetRoomCount(), 1);
    Press("BG/close");
    for (const char* button : {"MainGameUI(Clone)/Top/BG/setting", "SettingWindow(Clone)/BG/bg/language",
                               "SettingWindow(Clone)/Language/BG/info/#1"}) {
        Wait(0.5);
        Tap(std::string("UIRoot/Bottom/") + button);
    }
    // One tap comes back every 15 seconds, so 30 seconds take the count from 1 to 3. The change of
    // language removes the window; if opening it again started a second refill, the next 30
    // seconds would add 4 and not 2.
    Wait(30);
    // The buttons count from 0 and the languages from 1, so #1 gives language 2.
    ASSERT_EQ(Save().setdata.language, static_cast<Language>(2));
    ASSERT_FALSE(Framework::UIManager::Inst().GetWindow(Framework::Win_Ship));
    EXPECT_EQ(game.GetRoomCount(), 3);
    TapAirship();
    Wait(30);
    EXPECT_EQ(game.GetRoomCount(), 5);
    // 120 seconds would bring 8 more, 5 + 8 = 13, but the count stops at 10.
    Wait(120);
    EXPECT_EQ(game.GetRoomCount(), 10);
}

TEST_F(AirshipTest, EveryTextFitsInEveryLanguage) {
    for (int language = 1; language <= 4; ++language) {
        // Odd languages get the smaller screen and even ones the taller. The size has to be set
        // before OpenWindow() starts the game.
        options.size = language % 2 ? Engine::Vec2{720, 1280} : Engine::Vec2{1080, 2340};
        OpenWindow([&](DataAsset& game, CardsData& cards) {
            game.setdata.language = static_cast<Language>(language);
            // A tired person, no diamonds and earlier trips bring up the warnings of the departure
            // panel, so that their texts are measured too.
            game.LToyman[0].energy = 0;
            game.Diamond = 0;
            Trips(game) = 2;
            for (CardsData::Carddata& card : cards.cardlist2) card = {.islocked = false, .unread = card.id == 4};
        });
        const auto visit = [&](const std::string& button, const std::string& name) {
            Press(button);
            Look(fmt::format("ship-{}-{}", name, language));
        };
        visit(kMap + "titlebg/help", "help");
        visit("helpwindow/bg/close", "map");
        visit(kMap + "Button", "departure");
        Press("GoWindow/BG/Title/close");
        visit("BG/togglegroup/story", "album");
        visit("story/book/#0", "card");
        // The first card is already open, so one step fewer than there are cards visits the whole
        // set, and Look() checks the texts at each step.
        for (int card = 1; card < kPostcardsPerIsland; ++card) visit("story/bigcard/next", "card");
        Press("story/bigcard/title/close");
        visit("BG/togglegroup/ship", "owned");
        for (int model = 1; model < kShipCount; ++model)
            visit(fmt::format("{}ScrollView/Viewport/Content/#{}", kModels, model), "locked");
        // The loop leaves the last model selected, which has to be one that is sold in a pack for
        // this button to be there.
        visit(kModels + "btnlist/pack", "pack");
        Press("shopwindow/BG/Title/close");
        Press("BG/togglegroup/journey");
        for (int page = 1; page < kTripIslandCount; ++page) visit(kMap + "next", "island");
    }
}

}  // namespace
}  // namespace Playtest
