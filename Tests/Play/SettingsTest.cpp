/*
 * Plays through the settings window and through what a language change does to the rest of the
 * game. Changing the language builds the interface anew, so the tests look for whatever has to
 * survive that: a running speed-up, a full offline reward, the tutorial's step and the camera's
 * freedom. The last part is a parameterized test that takes one popup after another through the
 * languages, opening it from the HUD or from the world and closing it by whichever cross can be
 * tapped. Most checks read the live save or look nodes up by path again, because nodes from before
 * a change may be gone.
 */
#include <filesystem>

#include "Engine/Audio/AudioSource.h"
#include "Host/Desktop.h"
#include "Play/HudPlayTest.h"
#include "Play/Tutorial.h"

namespace Playtest {
namespace {

using namespace Engine;
using namespace Game;

using SettingsTest = HudPlayTest;

TEST_F(SettingsTest, MusicSoundAndLanguageAreSwitchedApartAndKept) {
    // Finds the node again on each call, since the one from before the restart no longer exists.
    const auto musicVolume = [&] { return Find("Audio").Get<AudioSource>().Volume(); };
    StartWith();
    Open(Hud("Top/BG/setting"));
    Tap(Settings("BG/bg/sound"));
    // Switching the sound off leaves the music at full volume. Below it is the other way round, so
    // the two switches cannot be sharing one setting.
    EXPECT_EQ(musicVolume(), 1);
    EXPECT_FALSE(Saved().setdata.soundon);
    Tap(Settings("BG/bg/sound"));
    Tap(Settings("BG/bg/music"));
    EXPECT_EQ(musicVolume(), 0);

    Open(Settings("BG/bg/language"));
    // Closes the list without a choice and opens it again, to show that this leaves it usable.
    Tap(Settings("Language/BG/close"));
    Open(Settings("BG/bg/language"));
    PickLanguage(Language::kChineseTraditional);

    Restart();
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_TRUE(Saved().setdata.soundon);
    OpenLanguages();
    EXPECT_EQ(Text(Settings("BG/title")), "設定");
    // The marker has to stand on the row of the language chosen before the restart, which is row
    // #2.
    EXPECT_EQ(Find(Settings("Language/BG/info/marker")).Position(), Find(Settings("Language/BG/info/#2")).Position());
}

TEST_F(SettingsTest, TheTermsAndPrivacyPagesOpenInTheLanguageAndNoButtonLeadsNowhere) {
    StartWith([](DataAsset& game) { game.setdata.language = Language::kKorean; });
    Open(Hud("Top/BG/setting"));
    // As shipped, there is nowhere to rate the game or to write to.
    EXPECT_FALSE(CanTap(Settings("BG/rate")));
    EXPECT_FALSE(CanTap(Settings("BG/cotract")));
    EXPECT_EQ(FaultyTexts(), std::vector<std::string>{});

    const std::string package = Engine::GetPlatform().packageFolder;
    for (const auto& [button, page] : {std::pair{"services", "Terms"}, std::pair{"privacy", "Privacy"}}) {
        Tap(Settings(std::string("BG/") + button));
        const std::vector<std::string> opened = GetDriver().Links();
        // Exactly one link for each tap, also on the second pass, so this counts on Links leaving
        // out the one from the pass before.
        ASSERT_EQ(opened.size(), 1u) << button;
        // With Korean set, the first button has to lead to Pages/Korean/Terms.html inside the
        // package.
        EXPECT_EQ(Host::FileOfLink(opened[0]),
                  std::filesystem::path(package) / "Pages/Korean" / (page + std::string(".html")));
        // The host decides for itself which links it opens, so a correct path alone would not show
        // the page.
        EXPECT_TRUE(Host::MayOpen(opened[0], package)) << opened[0];
    }
}

TEST_F(SettingsTest, ASpeedUpEndsOnTimeAcrossALanguageChange) {
    const std::string balloon = "World/Island/insect/balloon/Canvas/Button";
    const std::string bar = Hud("SpeedUp");
    const auto building = [&] { return Active("World/Scenes/#0/#0/#0/#0/#3"); };  // its speed-up badge
    StartWith();
    Open(balloon);
    Tap(Window("SpeedWindow", "BG/Ad"));
    WaitUntil("the speed-up begins", [&] { return Active(bar); });
    // Measured from the moment the bar appears; both the text and the end are checked against it.
    const double begun = Time();

    Wait(4.5);
    ChangeLanguage(Language::kKorean);
    // The bar shows whole seconds, counted down from 29. At 4.7 seconds the cast gives 4 and the
    // bar must read 25s, so a countdown started afresh by the language change would show.
    EXPECT_EQ(Text(bar), std::to_string(29 - static_cast<int>(Time() - begun)) + "s");
    EXPECT_TRUE(building());
    Shot("hud-speed-up");

    WaitUntil("the speed-up ends", [&] { return !Active(bar); });
    EXPECT_NEAR(Time() - begun, 30, 0.6);
    EXPECT_FALSE(building());
}

TEST_F(SettingsTest, AFullOfflineRewardOpensOverEachNewHudAndHoldsTheCamera) {
    const std::string cross = Window("OffLineWindow", "BG/Title/close");
    // One minute short of full, so that the window stays closed at the start and the change of
    // language is what brings it up.
    StartWith([](DataAsset& game) { game.OfflineTime.time = game.OfflineTime.maxtime - 1; });
    EXPECT_FALSE(Active(cross));

    // Saved gives the running game's data, so this fills the bank without a restart.
    ++Saved().OfflineTime.time;
    ChangeLanguage(Language::kKorean);
    EXPECT_TRUE(CameraHeld());
    Tap(cross);
    EXPECT_FALSE(CameraHeld());
}

TEST_F(SettingsTest, TheTutorialGoesOnAfterALanguageChangeAtAnyStep) {
    Start(1);
    // Plays on to each step in turn and changes the language there. The tutorial is continued and
    // not begun again, so the steps have to stay in their order.
    for (const char* step : {"begin", "step1", "step2", "step3", "step4", "step7", "step9"}) {
        SCOPED_TRACE(step);
        PlayTutorial(GetDriver(), step);
        Wait(0.5);
        // Swaps between two languages, which makes every round a real change.
        ChangeLanguage(Saved().setdata.language == Language::kKorean ? Language::kEnglish : Language::kKorean);
    }
    PlayTutorial(GetDriver());
    TapWhenReady(Hud("Top/functions/quest"));
}

// One popup and the way to it. An opener that begins with World is a node in the world, and any
// other is a path under the HUD. The optional prepare edits the save first, for popups that need a
// certain state.
struct PopupCase {
    const char* name;
    std::string opener;  // under the HUD, or in the world
    void (*prepare)(DataAsset&) = [](DataAsset&) {};
};

// GoogleTest finds this by the argument's type and also takes the test names from it, so each name
// must be unique and made of letters and digits.
void PrintTo(const PopupCase& popup, std::ostream* out) { *out << popup.name; }

class LanguageChangeTest : public HudPlayTest, public testing::WithParamInterface<PopupCase> {
protected:
    // The cross of the popup that is in front; empty when there is none.
    std::string Cross(const Node& under) {
        // Searches depth first and skips whole branches that are inactive. A cross that cannot be
        // tapped is passed over, and the search goes on below it.
        if (!under.ActiveInHierarchy()) return {};
        if (under.name == "close" && CanTap(under.Path())) return under.Path();
        for (const auto& child : under.Children()) {
            if (std::string cross = Cross(*child); !cross.empty()) return cross;
        }
        return {};
    }
};

TEST_P(LanguageChangeTest, ThePopupComesBackInEachLanguage) {
    using enum Language;
    const std::string& opener = GetParam().opener;
    StartWith(GetParam().prepare);

    // The last round chooses the language that is in use.
    for (const Language next : {kKorean, kChineseTraditional, kChineseSimplified, kChineseSimplified}) {
        if (opener.starts_with("World")) {
            // Creatures and visitors come and go in their own time, hence the limit of an hour.
            WaitUntil(
                "it is in the world", [&] { return Active(opener); }, 3600);
            Reach(opener);
            Open(opener);
        } else {
            Open(Hud(opener));
        }
        Wait(1);
        EXPECT_TRUE(CameraHeld());
        EXPECT_EQ(FaultyTexts(), std::vector<std::string>{});
        Shot(std::string(GetParam().name) + "-" + std::to_string(static_cast<int>(Saved().setdata.language)));
        const std::string cross = Cross(Find("UIRoot"));
        // An empty path cannot be tapped, so the test stops here if no cross was found.
        ASSERT_NE(cross, "");
        Tap(cross);

        ChangeLanguage(next);
        EXPECT_EQ(Saved().setdata.language, next);
        // No popup may be left over the new interface, and the three buttons at the bottom must
        // take taps again.
        EXPECT_EQ(Cross(Find("UIRoot")), "");
        EXPECT_FALSE(CameraHeld());
        EXPECT_TRUE(CanTap(Hud("Bottom/Scenes")) && CanTap(Hud("Bottom/People")) && CanTap(Hud("Bottom/Storage")));
    }
}

const PopupCase kPopups[]{
    {"Settings", "Top/BG/setting"},
    {"Buildings", "Bottom/Scenes"},
    {"People", "Bottom/People"},
    {"Bag", "Bottom/Storage"},
    {"Quests", "Top/functions/quest"},
    {"Achievements", "Top/functions/achievement"},
    {"Store", "Top/functions/shop/store"},
    {"Diamonds", "Top/functions/shop/diamond"},
    {"Trip", "Top/ship",
     [](DataAsset& game) {
         game.shipdata = {.state = TripState::kTravelling, .islandid = 1, .step = TripStep::kChoosing, .isshow = true};
     }},
    {"Airship", "World/Island/ship/UI/tap",
     [](DataAsset& game) { game.Achievement(AchievementKind::kTrip).number = 1; }},
    {"Billboard", "World/Island/Billboard/Canvas/Button"},
    {"Unlock", "World/Scenes/building4/UI/unlock"},
    {"Confirm", "World/Island/repair/#0/#0/#0", [](DataAsset& game) { AddBuildings(game, 4); }},
    {"Reward", "World/Island/insect/butterfly/Canvas/Button"},
    {"Offline", "World/Island/insect/bee/Canvas/Button", [](DataAsset& game) { game.OfflineTime.time = 30; }},
    {"SpeedUp", "World/Island/insect/balloon/Canvas/Button"},
    {"Insect", "World/Insect/#1/Canvas/Button"},
    {"Piggy", "World/insect_island(Clone)/piggy/Canvas/Button"},
    {"Commission", "World/Man/#0/bubble/controller/Button/request"},
};

// Names each test after its popup, for example
// Popups/LanguageChangeTest.ThePopupComesBackInEachLanguage/Settings.
INSTANTIATE_TEST_SUITE_P(Popups, LanguageChangeTest, testing::ValuesIn(kPopups), testing::PrintToStringParamName());

}  // namespace
}  // namespace Playtest
