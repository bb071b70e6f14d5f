// The three big unlocks, the billboard's stages, and the landmarks of the first island.
#include <gmock/gmock.h>

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/Node.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/ConfigData.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/LangManager.h"
#include "Game/World/Airship/ShipController.h"
#include "Game/World/Buildings/Buildings.h"
#include "Game/World/Camera/CameraFeet.h"
#include "Play/PlayTest.h"
#include "Play/ReadySaves.h"
#include "Play/Tutorial.h"

namespace Playtest {
namespace {

using namespace Game;
using testing::IsEmpty;

// Drives the running game by taps through the purchases that open new parts of the world, and
// checks save, scene and HUD after them. A test seeds a save with StartWith, which sets how many
// buildings are owned and which unlock stage comes next. It then taps a button in the world, takes
// the offer that opens, and reads the outcome from the shared DataAsset. ExpectFreePlay ends most
// of these flows and proves that the player has control again. Several tests restart the game and
// repeat their checks, so that a result has to come from the save and not from the live scene.
const std::string kHud = "UIRoot/Bottom/MainGameUI(Clone)/";
const std::string kNotice = kHud + "Top/Board", kPeople = kHud + "Bottom/People";
const std::string kOffer = "UIRoot/Bottom/Confirmwindow(Clone)/bg/";
const std::string kBoard = "UIRoot/Bottom/BillboardWindow(Clone)/";
const std::string kShip = "World/Island/ship/";
const std::string kRepairShip = kShip + "UI/repair/sign/Button";
const std::string kRepairBridge = "World/Island/#5/#0/#0/#0/#0/#0";
const std::string kUnlockInsects = "World/insect_island(Clone)/#2/#1/#0/#1";
const std::string kBillboard = "World/Island/Billboard/Canvas/Button";
const std::string kPortal = "World/Island/Portal/Canvas/Button";

// Counts from zero, so with n buildings owned UnlockButton(n) belongs to the next one for sale:
// StartWith(1, ...) goes with UnlockButton(1).
std::string UnlockButton(int building) { return "World/Scenes/#" + std::to_string(building) + "/UI/unlock"; }
std::string Scenery(int stage) { return "World/scenery" + std::to_string(stage) + "(Clone)"; }
// Gives the live object, not a copy: an assignment through it changes the game that is running,
// while EditSaves is followed by a Start.
DataAsset& Save() { return DataAsset::Instance(); }

class StagesTest : public PlayTest {
protected:
    // No building produces by itself, so the coins stay as they are.
    void StartWith(int buildings, int stage, CoinType coins = {}) {
        // AfterTutorial has to come first, because the lines after it replace parts of what it set
        // up. LScenes is cleared so that buildings from that state don't add to the number asked
        // for.
        EditSaves([&](DataAsset& game, CardsData& cards) {
            AfterTutorial(game, cards);
            game.LScenes.clear();
            AddBuildings(game, buildings, 0);
            game.RewardIndex = stage;
            game.Coin = coins;
        });
        Start();
    }

    // The half second lets the window or panel come up, since callers look at it or tap in it
    // right afterwards.
    void Open(const std::string& button) {
        ReachAndTap(button);
        Wait(0.5);
    }

    // Compares with the text of the key in the language in use, so a change of wording doesn't
    // break the tests.
    void ExpectLine(const std::string& key) { EXPECT_EQ(ReadLine(GetDriver()), LangManager::Inst().GetText(key)); }

    // The three seconds let camera moves and spoken lines finish. Afterwards the HUD must take
    // taps, no conversation may be pending and the camera must not be held by a window. Read a
    // line with ExpectLine before calling this.
    void ExpectFreePlay() {
        Wait(3);
        EXPECT_TRUE(CanTap(kPeople));
        EXPECT_FALSE(GameManager::Inst().GetChatGuid());
        EXPECT_FALSE(GameManager::Inst().GetCamera().UIOpen);
    }

    // Needs enough buildings for the current stage, or the claim button is disabled. It doesn't
    // wait after the confirming tap, so that the caller can read the line that follows at once.
    void ClaimAtTheBoard() {
        Open(kBillboard);
        Tap(kBoard + "BG/Button");
        Wait(0.5);
        EXPECT_THAT(FaultyTexts(), IsEmpty());
        Tap(kBoard + "confirmwindow/bg/Button");
    }

    // Looks at the direct children of World only. Unlike Active, it notices a second copy of the
    // same object.
    int Count(const std::string& name) {
        return std::ranges::count(Find("World").Children(), name, [](const auto& child) { return child->name; });
    }

    Engine::Skeleton& Airship() { return Find(kShip + "body").Get<Engine::Skeleton>(); }
};

TEST_F(StagesTest, TheSecondBuildingLeadsToTheAirshipsRepair) {
    StartWith(1, UnlockStage::kAirship, {102.5f, 1});
    EXPECT_FALSE(Active(kRepairShip));
    Open(UnlockButton(1));
    Tap("UIRoot/Bottom/UnlockWindow(Clone)/BG/unlock/Button");
    ExpectLine("Stu52");
    Wait(0.5);
    Shot("repair-panel");
    EXPECT_TRUE(Find(kShip + "UI/repair").Get<Engine::Animator>().GetFlag("unlock"));
    Open(kRepairShip);
    Shot("repair-offer");
    EXPECT_EQ(Text(kOffer + "Num"), "100.00a");
    Tap(kOffer + "Button");
    EXPECT_EQ(Save().RewardIndex, UnlockStage::kInsectIsland);
    // The coins pay for both purchases: 102.5a less 100.00a for the repair leaves 2.5a for the
    // building. Zero here therefore shows that both prices were taken in full, with no income in
    // between.
    EXPECT_EQ(Save().Coin.number, 0);
    // The button must go with the purchase, or the repair could be paid for again.
    EXPECT_FALSE(Active(kRepairShip));

    ExpectLine("Stu22");
    ExpectFreePlay();
    Shot("repaired");
    EXPECT_EQ(Airship().AnimationName(), "ship_idle");
    EXPECT_TRUE(Active(kShip + "UI/guide") && Active(UnlockButton(2)) && Active("World/Island/#3/#4"));
    Tap(kShip + "UI/tap");
    EXPECT_TRUE(Active("UIRoot/Bottom/ShipWindow(Clone)"));
    // The guide has done its work once the airship has been tapped.
    EXPECT_FALSE(Active(kShip + "UI/guide"));
}

TEST_F(StagesTest, AnOfferCannotBeTakenWithoutTheCoins) {
    // 99.9a is just below the price of 100.00a, so the offer opens but can't be accepted.
    StartWith(2, UnlockStage::kAirship, {99.9f, 1});
    Open(kRepairShip);
    EXPECT_FALSE(Interactable(kOffer + "Button"));
    Tap(kOffer + "close");
    Save().Coin = kAirshipPrice;
    Open(kRepairShip);
    // The coins drop while the offer is open, after its button was enabled. The tap must check the
    // balance again, refuse, and disable the button.
    Save().Coin = {1, 1};
    Tap(kOffer + "Button");
    EXPECT_FALSE(Interactable(kOffer + "Button"));
    EXPECT_EQ(Save().RewardIndex, UnlockStage::kAirship);
    Tap(kOffer + "close");
    ExpectFreePlay();
}

TEST_F(StagesTest, TheInsectIslandIsBoughtOnceWithItsFirstEgg) {
    // These coins would also pay for the second island, whose price is 100.00d against 100.00b
    // here. That gives the repeated tap below something it could wrongly buy.
    StartWith(3, UnlockStage::kInsectIsland, kSecondIslandPrice);
    Open(kUnlockInsects);
    Shot("insects-offer");
    EXPECT_EQ(Text(kOffer + "Num"), "100.00b");
    Tap(kOffer + "Button");
    // The next building's button is hidden during the camera move and must be back at the end of
    // the test.
    EXPECT_FALSE(Active(UnlockButton(3)));
    // Its button is still there while the camera moves, and must not offer the second island.
    Tap(kUnlockInsects);
    EXPECT_FALSE(Active(kOffer));
    ExpectFreePlay();
    Shot("insects-open");
    EXPECT_EQ(Save().RewardIndex, UnlockStage::kSecondIsland);
    EXPECT_EQ(Find("World/Insect").ChildCount(), 1);
    EXPECT_TRUE(Active(UnlockButton(3)));
}

TEST_F(StagesTest, TheSecondIslandIsBoughtAndIsStillThereAfterARestart) {
    StartWith(4, UnlockStage::kSecondIsland, kSecondIslandPrice);
    Open(kRepairBridge);
    Shot("island-offer");
    EXPECT_EQ(Text(kOffer + "Num"), "100.00d");
    Tap(kOffer + "Button");
    // The island counts as owned as soon as it is paid for, before it has risen.
    EXPECT_EQ(GameManager::Inst().islandnum, 2);
    EXPECT_FALSE(Active(kRepairBridge));
    Wait(3);
    Shot("island-risen");
    ExpectLine("Stu51");
    // The first pass checks the live game and the second the one rebuilt from the save, where
    // loading must not add a second island.
    for (int run = 0; run < 2; ++run) {
        ExpectFreePlay();
        EXPECT_EQ(Count("Island2(Clone)"), 1);
        EXPECT_TRUE(Active("World/Island2(Clone)") && Active(UnlockButton(4)));
        Restart();
    }
}

TEST_F(StagesTest, TheBillboardAnnouncesItselfAndItsSceneryComesBack) {
    // One building short of the first scenery: the board opens but its button is disabled. The
    // coins are for the fifth building, which brings up the notice.
    StartWith(4, UnlockStage::kScenery, {8, 5});
    Open(kBillboard);
    EXPECT_FALSE(Interactable(kBoard + "BG/Button"));
    Tap(kBoard + "BG/close");
    EXPECT_FALSE(CanTap(kNotice));
    Open(UnlockButton(4));
    Tap("UIRoot/Bottom/UnlockWindow(Clone)/BG/unlock/Button");
    Wait(2);
    EXPECT_TRUE(CanTap(kNotice));

    EditSaves([](DataAsset& game, CardsData&) { AddBuildings(game, 7); });
    Start();
    Tap(kNotice);
    Wait(0.5);
    Shot("billboard");
    EXPECT_THAT(FaultyTexts(), IsEmpty());
    Tap(kBoard + "BG/close");

    EditSaves([](DataAsset& game, CardsData&) { AddBuildings(game, 8); });
    Start();
    // With eight buildings the remaining stages can be claimed one after another, without a new
    // building in between.
    for (int stage = UnlockStage::kScenery; stage < 8; ++stage) {
        ClaimAtTheBoard();
        ExpectFreePlay();
        Shot("scenery" + std::to_string(stage));
        EXPECT_TRUE(Active(Scenery(stage)));
        // After stage 7 nothing is left to claim, so the notice must disappear.
        EXPECT_EQ(CanTap(kNotice), stage < 7);
    }
    Restart();
    for (int stage = UnlockStage::kScenery; stage < 8; ++stage) EXPECT_TRUE(Active(Scenery(stage)));
    Open(kBillboard);
    EXPECT_FALSE(Interactable(kBoard + "BG/Button"));
}

TEST_F(StagesTest, WithLowerThresholdsTheBillboardGivesTheBigUnlocksOnce) {
    // Indexed by stage. The empty entry is the insect island, for which no line is expected.
    const std::vector<std::string> lines{"Stu22", "", "Stu51"};
    for (int stage = 0; stage < UnlockStage::kScenery; ++stage) {
        SCOPED_TRACE(stage);
        StartWith(stage + 2, stage);
        // For these stages the threshold is the stage plus 2, which is also the number of
        // buildings given: stage 1 starts with three and needs three. The list is changed after
        // the start, so the message below must follow to make the board look at it again.
        const_cast<ConfigData&>(ConfigData::Instance()).boardlist = {2, 3, 4, 5, 6, 7, 8, 8};
        Framework::Send(Framework::Win_billboard, Framework::Msg_BoardChange);
        ClaimAtTheBoard();
        if (!lines[stage].empty()) ExpectLine(lines[stage]);
        ExpectFreePlay();
        EXPECT_TRUE(Active(UnlockButton(stage + 2)));
        EXPECT_EQ(Find("World/Scenes").ChildCount(), 8);
        // The comparison turns into 0 or 1, so this demands exactly one island from its own stage
        // on and none before.
        EXPECT_EQ(Count("insect_island(Clone)"), stage >= UnlockStage::kInsectIsland);
        EXPECT_EQ(Find("World/Insect").ChildCount(), stage >= UnlockStage::kInsectIsland);
        EXPECT_EQ(Count("Island2(Clone)"), stage >= UnlockStage::kSecondIsland);
    }
}

TEST_F(StagesTest, ThePortalGivesAGlimpseAndWhenChargedOpensOnce) {
    // No coins are given, so the island that opens below isn't paid for with any.
    StartWith(4, UnlockStage::kSecondIsland);
    const auto expectGlimpse = [&] {
        Open(kPortal);
        Wait(1.5);
        Shot("glimpse");
        EXPECT_TRUE(Active("World/Island3(Clone)"));
        ExpectLine("Stu50");
        ExpectFreePlay();
        EXPECT_EQ(Count("Island3(Clone)"), 0);
        EXPECT_TRUE(CanTap(kPortal));
    };
    // Run before and after the charged opening: the portal must go back to mere glimpses once its
    // charge is spent.
    expectGlimpse();
    Find("World/Island/Portal/Canvas/lamps/lamp5").SetActive(true);
    // Tapped without the half second of Open, because the animation is looked at straight away.
    ReachAndTap(kPortal);
    EXPECT_EQ(Find("World/Island/Telescope").Get<Engine::Skeleton>().AnimationName(), "out1");
    ExpectLine("Stu51");
    ExpectFreePlay();
    expectGlimpse();
    EXPECT_EQ(Save().RewardIndex, UnlockStage::kScenery);
    EXPECT_EQ(GameManager::Inst().islandnum, 2);
    EXPECT_TRUE(Active(UnlockButton(4)));
    EXPECT_FALSE(Active(kRepairBridge));
}

TEST_F(StagesTest, TheTelescopeHidesTheHudAndPopupsStillOpenOverIt) {
    StartWith(1, UnlockStage::kAirship);
    Open("World/Island/Telescope");
    EXPECT_FALSE(Active(kPeople));
    Shot("view");
    // The same tap that hid the HUD brings it back.
    Open("World/Island/Telescope");
    EXPECT_TRUE(CanTap(kPeople));
    Open(kBillboard);
    EXPECT_FALSE(CanTap(kPeople));
    Tap(kBoard + "BG/close");
    Open("World/Island/Storage/Canvas/Button");
    EXPECT_TRUE(Active("UIRoot/Bottom/BagWindow(Clone)"));
}

TEST_F(StagesTest, TheAirshipComesHomeEvenWhenCalledBackDuringItsDeparture) {
    StartWith(2, UnlockStage::kInsectIsland);
    // Measured before the ship moves, as the place it has to come back to.
    const Engine::Vec3 dock = Find(kShip).Position();
    Save().shipdata.state = TripState::kBack;
    Save().Achievement(AchievementKind::kTrip).number = 1;
    // The departure is started directly on the controller and reversed after two seconds, so the
    // return begins while the ship is still leaving.
    ShipController::InScene().onDisVisible();
    Wait(2);
    ShipController::InScene().OnVisible();
    // The first pass covers the interrupted flight, the second a start from the save with the ship
    // on its way back. In both the ship can't be tapped until it has landed.
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(Active(kShip + "UI/tap"));
        Wait(8.1);
        EXPECT_LT(Engine::Length(Find(kShip).Position() - dock), 0.01f);
        // A ship that was fading when called back must end fully opaque.
        EXPECT_EQ(Airship().color.a, 1);
        EXPECT_TRUE(Active(kShip + "UI/tap") && Active(kShip + "traveller") && Active(kShip + "UI/guide"));
        EXPECT_EQ(Text(kShip + "UI/guide"), LangManager::Inst().GetText("Stu45"));
        Shot("home");
        Restart();
    }
}

}  // namespace
}  // namespace Playtest
