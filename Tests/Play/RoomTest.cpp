// The showroom.
#include <cmath>

#include "Engine/UI/Text.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/LangManager.h"
#include "Play/PlayTest.h"
#include "Play/ReadySaves.h"

namespace Playtest {
namespace {

using namespace Game;

const std::string kRoom = "Room(Clone)";
const std::string kIcons = kRoom + "/UI/tray/Viewport/Content/#";
const std::string kResident = kRoom + "/resident/Canvas/Button";
const std::string kShipWindow = "UIRoot/Bottom/ShipWindow(Clone)";

// Opens the showroom from the airship's map with a known set of items. The room's ten items are
// entries 10 to 19 of RoomItemList, so icon #0 belongs to entry 10 and icon #9 to entry 19.
class RoomTest : public PlayTest {
protected:
    // Item 0 is found, the last is missing, and the others stand in their places.
    void Enter(Language language = Language::kEnglish) {
        // Runs before the edit below, which changes single fields of the saves it prepares.
        EditSaves(MiddleGame);
        EditSaves([&](DataAsset& game, CardsData& cards) {
            game.setdata.language = language;
            // Fills entries 10 to 18 and leaves 19 alone. Entry 10 is then set back to found,
            // which leaves one item to place.
            std::fill_n(cards.RoomItemList.begin() + 10, 9, RoomItemState::kPlaced);
            cards.RoomItemList.at(10) = RoomItemState::kFound;
            game.IslandList.at(1).special = 9;
        });
        Start();
        ReachAndTap("World/Island/ship/#1/#0");
        TapWhenReady(kShipWindow + "/BG/journey/map/ScrollView/Viewport/Content/#0/#0");
        Wait(0.5);
    }
};

TEST_F(RoomTest, AFoundItemIsPlacedFromItsIconAndThenDescribed) {
    Enter();
    EXPECT_FALSE(Active(kShipWindow));
    // A reference into the live data, so the checks below see each tap's effect without fetching
    // the list again.
    const std::vector<RoomItemState>& items = CardsData::Instance().RoomItemList;
    Tap(kRoom + "/items/#0/Canvas/Button");
    // An item that is found but not yet placed has no description to open.
    EXPECT_FALSE(Active(kRoom + "/UI/detail"));
    Tap(kIcons + "9");
    // Tapping the icon of a missing item must neither place it nor take the tip away from the item
    // that is ready.
    EXPECT_EQ(items.at(19), RoomItemState::kNotFound);
    EXPECT_TRUE(Active(kIcons + "0/tip"));
    Tap(kIcons + "0");
    EXPECT_EQ(items.at(10), RoomItemState::kPlaced);
    EXPECT_FALSE(Active(kIcons + "0/tip"));
    Wait(0.7);
    Shot("room");

    TapWhenReady(kRoom + "/items/#0/Canvas/Button");
    Wait(0.5);
    Shot("room-item");
    EXPECT_TRUE(Text(kRoom + "/UI/detail/Text").starts_with("Sandwich Bed\n"));
    EXPECT_EQ(FaultyTexts(), std::vector<std::string>{});
    Tap(kRoom + "/UI/detail/close");

    GetDriver().Drag({50, 250}, {700, 250}, 1);
    // A drag of 650 to the right turns the camera by between 2 and 3. The absolute value leaves
    // the direction open.
    EXPECT_GT(std::abs(Find(kRoom + "/camera").yaw), 2);
    EXPECT_LT(std::abs(Find(kRoom + "/camera").yaw), 3);
    Tap(kRoom + "/UI/close");
    EXPECT_FALSE(Active(kRoom));
    EXPECT_TRUE(Active(kShipWindow));
}

TEST_F(RoomTest, TheResidentGivesAHeartForEachVisitorAndThenChats) {
    Enter();
    const DataAsset& game = DataAsset::Instance();
    // Worked out before the tap, while Heart still holds the old amount: one eHeart for each of
    // eleven visitors on top of it.
    const CoinType expected = GameManager::Add(game.Heart, GameManager::Mul(game.eHeart, 11));
    Tap(kResident);
    EXPECT_FLOAT_EQ(game.Heart.number, expected.number);
    EXPECT_EQ(GameManager::Inst().GetRoomCount(), 0);
    // The visitors are used up, so further taps can bring a chat, on the first and the sixth. The
    // pause lets the chat of tap 1 go away, or the check at tap 2 would still find it.
    for (int tap = 1; tap <= 6; ++tap) {
        Wait(2.1);
        TapWhenReady(kResident);
        EXPECT_EQ(Active(kRoom + "/resident/Canvas/chat"), tap == 1 || tap == 6) << tap;
    }
    Shot("room-chat");
}

TEST_F(RoomTest, EveryItemsTextFitsInEveryLanguage) {
    using enum Language;
    for (const Language language : {kEnglish, kKorean, kChineseTraditional, kChineseSimplified}) {
        Enter(language);
        // Item 1 is among those Enter has placed, whereas item 0 would open nothing.
        TapWhenReady(kRoom + "/items/#1/Canvas/Button");
        Wait(0.5);
        for (int item = 1; item <= 10; ++item) {
            // Puts each item's text into the one open label, which also covers item 10, whose own
            // description cannot be opened while it is missing.
            Find(kRoom + "/UI/detail/Text").Get<Engine::Text>().text =
                LangManager::Inst().GetText("RM1-" + std::to_string(item));
            EXPECT_EQ(FaultyTexts(), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace Playtest
