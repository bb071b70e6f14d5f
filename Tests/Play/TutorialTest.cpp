/*
 * Plays the tutorial through on several screens and in several languages, then disturbs it with
 * restarts, closed windows, early purchases, stray taps and overlapping lines. PlayTutorial does
 * the playing up to a named step; a test then upsets the game there and checks where the guide
 * stands or that the end can still be reached. ExpectFreePlay is the shared check of a finished
 * tutorial. Options and EditSaves come before Start, which launches the game with them.
 */
#include "Play/Tutorial.h"

#include <gmock/gmock.h>

#include <random>

#include "Engine/Animation/Skeleton.h"
#include "Engine/UI/Text.h"
#include "Framework/UI/UIManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/GuideManager.h"
#include "Game/Managers/LangManager.h"
#include "Game/World/Camera/CameraFeet.h"
#include "Game/World/Shared/Story.h"
#include "Play/PlayTest.h"
#include "Play/ReadySaves.h"
#include "Playtest/Inspect.h"

namespace Playtest {
namespace {

using namespace Game;
using Engine::SystemLanguage;
using testing::IsEmpty;
using Step = DataAsset::GuideState;

const std::string kHud = "UIRoot/Bottom/MainGameUI(Clone)/";
const std::string kPeople = kHud + "Bottom/People", kBuildings = kHud + "Bottom/Scenes";
const std::string kClosePeople = kHud + "HumanWindow/BG/close", kCloseList = kHud + "SceneWindow/BG/close";
const std::string kRecruit = kHud + "HumanWindow/BG/minman/button";
const std::string kBrew = "World/Scenes/building1/UI/panel/collect";
const std::string kHints = "UIRoot/Top/guid";
// In the order they are played, since the loops go from each to the next. "end" is left out: the
// tests play to it on their own after these.
const std::vector<std::string> kSteps{"begin", "step1", "step2", "step3", "step4",
                                      "step5", "step6", "step7", "step8", "step9"};

std::string TextOf(const std::string& key) { return LangManager::Inst().GetText(key); }

class TutorialTest : public PlayTest {
protected:
    void PlayTo(const std::string& step) { PlayTutorial(GetDriver(), step); }
    // Asks the guide directly, without the allowance PlayTutorial makes for a tutorial that is
    // already over.
    static bool At(const std::string& step) { return GuideManager::Inst().IsAt(step); }

    void ExpectFreePlay() {
        // The farewell is still up shortly after the end, and the hints it belongs to have to be
        // gone for the checks below.
        Wait(4);
        EXPECT_EQ(DataAsset::Instance().Sguide, Step::end);
        EXPECT_FALSE(Active(kHints));
        EXPECT_TRUE(CanTap(kPeople) && CanTap(kBuildings));
        EXPECT_TRUE(Active("World/Island/insect/bee"));
        EXPECT_FALSE(GameManager::Inst().GetChatGuid());
        EXPECT_FALSE(GameManager::Inst().GetCamera().UIOpen || GameManager::Inst().GetCamera().Motion);
    }
};

struct Phone {
    // Names both the test and its screenshots, so it has to be unique and made of letters and
    // digits.
    const char* name;
    Engine::Vec2 size;
    SystemLanguage language;
};

class NewPlayerTest : public TutorialTest, public testing::WithParamInterface<Phone> {};

TEST_P(NewPlayerTest, FollowsTheHintsToTheEnd) {
    options.size = GetParam().size;
    options.language = GetParam().language;
    Start();
    // A hand leaves what it points at readable: its name, price or caption.
    const auto lookAtHands = [&] { EXPECT_THAT(TextsUnderHands(), IsEmpty()); };
    for (const std::string& step : kSteps) {
        // The hands are checked before each tap on the way, not just where the loop stops.
        PlayTutorial(GetDriver(), step, lookAtHands);
        Wait(3.5);
        EXPECT_THAT(FaultyTexts(), IsEmpty()) << step;
        Shot(GetParam().name + ("-" + step));
    }
    PlayTutorial(GetDriver(), "end", lookAtHands);
    Wait(0.6);
    EXPECT_TRUE(Active(kHints + "/farewell"));
    // One side has to be a std::string, as two character pointers cannot be added.
    Shot(GetParam().name + std::string("-end"));
    ExpectFreePlay();
    // What the hints led to and no more: one person, and the first building at level 1.
    EXPECT_EQ(DataAsset::Instance().LToyman.size(), 1u);
    EXPECT_EQ(DataAsset::Instance().LScenes.at(0).s_level, 1);
}

TEST_P(NewPlayerTest, EveryLineFitsTheChatPanel) {
    options.size = GetParam().size;
    options.language = GetParam().language;
    EditSaves(AfterTutorial);
    Start();
    ShowStoryLine(StoryLine::kPortalGlimpse);
    // A line still being typed could write over the texts put into its label below.
    WaitUntil("the line is typed", [&] { return CanTap(kChat); });
    // Shown without being said, since the intro's lines act on the world.
    auto& label = Find(kChat + "/chat").Get<Engine::Text>();
    // With the two loops below this makes 5 + 8 + 54 = 67 lines.
    std::vector<std::string> keys{"Stu50", "Stu51", "Stu52", "Stu53", "Stu57"};
    for (int line = 15; line <= 22; ++line) keys.push_back("Stu" + std::to_string(line));
    for (int person = 1; person <= 54; ++person) keys.push_back("Bon" + std::to_string(person));
    for (const std::string& key : keys) {
        label.text = TextOf(key);
        // An empty text would fit any panel, so it has to fail here.
        EXPECT_NE(label.text, "") << key;
        EXPECT_THAT(FaultyTexts(), IsEmpty());
    }
}

// Each phone runs both tests above, which makes eight, with names that end in the phone's, such as
// "/Tall".
INSTANTIATE_TEST_SUITE_P(Phones, NewPlayerTest,
                         testing::Values(Phone{"Plain", {720, 1280}, SystemLanguage::English},
                                         Phone{"Tall", {1080, 2340}, SystemLanguage::Korean},
                                         Phone{"Tablet", {1200, 1600}, SystemLanguage::ChineseTraditional},
                                         Phone{"Small", {450, 800}, SystemLanguage::ChineseSimplified}),
                         [](const auto& phone) { return phone.param.name; });

TEST_F(TutorialTest, TheIntroTellsItsStoryInOrderAndNothingElseTakesATap) {
    Start(1.2);
    EXPECT_TRUE(Active(kChat));
    // The first line read below still has to be Stu15, so this click must not skip it.
    GetDriver().Click({360, 400});  // while the line is typed
    // Both ends count: 15 to 16 reads Stu15 and then Stu16. ReadLine also taps each line away,
    // which lets the story go on to the next patch.
    const auto expectLines = [&](int first, int last) {
        for (int line = first; line <= last; ++line)
            EXPECT_EQ(ReadLine(GetDriver()), TextOf("Stu" + std::to_string(line)));
    };
    expectLines(15, 16);
    TapWhenReady("World/Island/ship/UI/firstPatch");
    expectLines(17, 17);
    TapWhenReady("World/Island/ship/UI/secondPatch");
    expectLines(18, 19);
    Wait(1.5);
    // The billboard and the can are tapped while the intro is still running, and neither may open
    // anything.
    Tap("World/Island/Billboard/Canvas/Button");
    EXPECT_FALSE(Active("UIRoot/Bottom/BillboardWindow(Clone)"));
    Tap("World/Island/Can/tap/tap");
    EXPECT_FALSE(Active(kHud));
    expectLines(20, 21);
    Wait(1.5);
    EXPECT_TRUE(Active(kHud));
    EXPECT_EQ(Text("World/Scenes/building1/UI/guide"), TextOf("Stu01"));

    std::string reported;
    for (const Engine::Value& call : Calls("LogEvent")) {
        // Joined into one string, so that a missing, repeated or misplaced report shows in a
        // single comparison. The blank after each name explains the one at the end of the expected
        // text.
        if (call.Items().at(1).AsString() == "guide_window") reported += call.Items().at(3).AsString() + " ";
    }
    EXPECT_EQ(reported,
              "Captain_Talk1 Captain_Talk2 Fix1 Captain_Talk3 Fix2 Captain_Talk4 Captain_Talk5 Fix3 Captain_Talk6 "
              "Captain_Talk7 ");
}

TEST_F(TutorialTest, SurvivesARestartAtEveryStep) {
    Start();
    // One line in, so the first restart falls in the middle of the intro.
    ReadLine(GetDriver());
    Restart(60);
    for (const std::string& step : kSteps) {
        SCOPED_TRACE(step);
        PlayTo(step);
        // The game is restarted at the step just reached, and the next round plays on from
        // wherever it resumed.
        Restart(60);
        // It goes on at the first building, close enough to read its bubble. Before it the intro plays again, and in
        // the last step the ladybird leads.
        if (step != "begin" && step != "step9") {
            const Engine::Vec3 camera = Find("Main Camera").Position();
            const Engine::Vec3 building = Find("World/Scenes/building1").Position();
            EXPECT_NEAR(camera.x, building.x, 0.01);
            EXPECT_NEAR(camera.y, building.y, 0.01);
            EXPECT_NEAR(camera.z, 1, 0.01);
        }
        // A restart does not always resume at the same step: step5 goes back to step4, step6 goes
        // on to step7, and step8 goes back to step7. After step6 the next PlayTo therefore finds
        // its step already reached.
        if (step == "step4" || step == "step5") {
            EXPECT_TRUE(At("step4") && CanTap(kPeople));
        } else if (step == "step6" || step == "step8") {
            EXPECT_TRUE(At("step7") && CanTap(kBuildings));
        }
    }
    PlayTo("end");
    Restart(60);
    // The finished tutorial must not be set up again by the restart.
    EXPECT_FALSE(GuideManager::Inst().fsm);
    ExpectFreePlay();
}

// After the first commission the camera comes back from the person to the first building, where the goal is written.
TEST_F(TutorialTest, TheLastStepSaysItsGoalAndShowsTheIsland) {
    const std::string bubble = "World/Scenes/building1/UI/guide", window = "UIRoot/Bottom/TinyManWindow(Clone)/";
    const auto expectGoal = [&] {
        EXPECT_TRUE(Active(bubble));
        EXPECT_EQ(Text(bubble), TextOf("Guide.Goal"));
    };
    Start();
    PlayTo("step9");
    expectGoal();
    // The list may still be open from the step before, and would then cover the building.
    if (CanTap(kCloseList)) Tap(kCloseList);
    TapWhenReady("World/Scenes/building1/collect/#0");
    TapWhenReady("World/Man/#0/bubble/controller/Button/request");
    // Tapped in the order they come up: the two guide pages, the commission, then the window's
    // close button.
    for (const char* page : {"guid1/Button", "guid2/Button", "BG/misson/bt", "BG/close"}) TapWhenReady(window + page);
    Wait(1.5);
    const Engine::Vec3 camera = Find("Main Camera").Position(), building = Find("World/Scenes/building1").Position();
    EXPECT_NEAR(camera.x, building.x, 0.01);
    EXPECT_NEAR(camera.y, building.y, 0.01);
    expectGoal();
    EXPECT_THAT(FaultyTexts(), IsEmpty());

    // The goal has to come back from the save as well, not only from the step's start.
    Restart();
    expectGoal();
    PlayTo("end");
    EXPECT_FALSE(Active(bubble));
    ExpectFreePlay();
}

TEST_F(TutorialTest, FallsBackWhenWindowsAreClosedOrCoinsAreSpent) {
    Start();
    // From here each disturbance is followed by the step it should lead back to: closing the
    // window gives step4, and the tap on the upgrade gives step3.
    PlayTo("step5");
    Wait(0.5);
    Tap(kClosePeople);
    EXPECT_TRUE(At("step4"));
    TapWhenReady(kHud + "Bottom/Upgrade/button");
    Wait(0.3);
    EXPECT_TRUE(At("step3"));
    EXPECT_FALSE(Active(kHints));
    // The hand in the window points at the invitation only while it can be made.
    Tap(kPeople);
    Wait(0.5);
    EXPECT_FALSE(Interactable(kRecruit) || Active(kRecruit + "/click"));
    DataAsset::Instance().Coin = {200, 0};
    // Setting the coins directly tells nobody, so the message is sent by hand to make the window
    // look again.
    Framework::Send(Framework::Win_Game, Framework::Msg_Coin);
    EXPECT_TRUE(Interactable(kRecruit) && Active(kRecruit + "/click"));
    Tap(kClosePeople);

    PlayTo("step8");
    Wait(0.5);
    // The same fall for the building list: closing it leads from step8 back to step7, whose hint
    // returns.
    Tap(kCloseList);
    EXPECT_TRUE(At("step7"));
    Wait(0.3);
    EXPECT_TRUE(Active(kHints + "/buildings/hint"));
    // A hint does not point through a window.
    Tap(kPeople);
    Wait(0.5);
    EXPECT_FALSE(Active(kHints + "/buildings/hint"));
    Tap(kClosePeople);
    PlayTo("end");
    ExpectFreePlay();
}

TEST_F(TutorialTest, GoesOnWhenSomeoneIsRecruitedAStepEarly) {
    EditSaves([](DataAsset& game, CardsData&) {
        AddBuildings(game, 1, 0);
        game.Sguide = Step::step3;
        // Too few for step4 until the brew tapped below is collected.
        game.Coin = {198, 0};
    });
    Start();
    Tap(kBrew);
    // The window is opened while the guide is still at step3, so that the person can be recruited
    // the moment the coins suffice.
    Tap(kPeople);
    WaitUntil("the coins suffice", [] { return At("step4"); });
    TapWhenReady(kRecruit);
    PlayTo("end");
    ExpectFreePlay();
    EXPECT_EQ(DataAsset::Instance().LToyman.size(), 1u);
}

TEST_F(TutorialTest, DoesNotAskForAStarThatWasBoughtEarly) {
    EditSaves([](DataAsset& game, CardsData& cards) {
        AfterTutorial(game, cards);
        // Set after AfterTutorial, so that only the guide goes back while the rest of that save
        // stays.
        game.Sguide = Step::step7;
    });
    Start();
    Tap(kBuildings);
    Wait(0.5);
    // There is no PlayTo here: opening and closing the list has to be enough to finish.
    Tap(kCloseList);
    ExpectFreePlay();
}

class StrayTapsTest : public TutorialTest, public testing::WithParamInterface<std::string> {};

TEST_P(StrayTapsTest, TheTutorialCanStillBeFinished) {
    Start();
    PlayTo(GetParam());
    // A fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 chance(1);
    for (int tap = 0; tap < 150; ++tap) {
        // Asked anew for each tap, since the last one may have opened or closed a window.
        const std::vector<std::string> targets = Targets();
        if (!targets.empty()) Tap(targets[chance() % targets.size()]);
        // Waits 0, 0.2, 0.4 or 0.6 seconds, so some taps follow at once and others come later.
        Wait(chance() % 4 * 0.2);
    }
    // The player closes what is open and comes back to the first building.
    for (int glance = 0; glance < 20; ++glance) {
        Wait(1);
        for (const std::string& target : Targets()) {
            // Checked again just before the tap, because an earlier one in this round may have
            // removed or covered the target.
            if ((target.ends_with("/close") || target == kChat) && CanTap(target)) Tap(target);
        }
    }
    if (!Active(kHud)) ReachAndTap("World/Island/Telescope");
    // PlayTutorial follows only hands whose target can be tapped, so the first building is brought
    // within reach before it goes on.
    Reach("World/Scenes/building1/UI/panel");
    PlayTo("end");
}

// One test for each of the ten steps, named after it.
INSTANTIATE_TEST_SUITE_P(Steps, StrayTapsTest, testing::ValuesIn(kSteps), [](const auto& step) { return step.param; });

TEST_F(TutorialTest, ALineThatComesDuringAnotherWaitsForItsTurn) {
    EditSaves(AfterTutorial);
    Start();
    ShowStoryLine(StoryLine::kAirshipNeedsRepair);
    // Short enough that the first line is still up when the second is asked for.
    Wait(0.3);
    ShowBirthLine(12);
    EXPECT_EQ(ReadLine(GetDriver()), TextOf("Stu52"));
    // Checked between the two lines: once the first is tapped away, the panel has to show the
    // person who says the second.
    EXPECT_EQ(Find(kChat + "/role").Get<Engine::Skeleton>().SkinName(), "skin12");
    EXPECT_EQ(ReadLine(GetDriver()), TextOf("Bon12"));
    // With no line left waiting, the last tap closes the panel.
    EXPECT_FALSE(Active(kChat));
}

}  // namespace
}  // namespace Playtest
