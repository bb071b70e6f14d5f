// What the player hears, and what the analytics are told, of the main actions on the islands.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Engine/Audio/AudioSource.h"
#include "Game/Data/AppSettings.h"
#include "Game/Data/ConfigData.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Play/PlayTest.h"

namespace Playtest {
namespace {

using namespace Game;
using Lines = std::vector<std::string>;

const std::string kHud = "UIRoot/Bottom/MainGameUI(Clone)/";
// The row belongs to SceneWindow, so a tap on it needs that window opened first. It is built from
// kHud, which therefore has to be defined above it.
const std::string kFirstRow = kHud + "SceneWindow/BG/ScrollView/Viewport/Content/#0/unlock/";

class WorldFeedbackTest : public PlayTest {
protected:
    // A behaviour that is not an audio source gives a null pointer and adds nothing; the test for
    // null has to stay in front of the other two.
    int Sounding(const std::function<bool(const Engine::AudioSource&)>& wanted) {
        int count = 0;
        for (const auto& behaviour : Find("Audio").GetBehaviours()) {
            const auto* source = dynamic_cast<const Engine::AudioSource*>(behaviour.get());
            count += source && source->IsPlaying() && wanted(*source);
        }
        return count;
    }
    // Tells how many sources play this sound at once, so a doubled sound shows as 2.
    int Sounding(Sound sound) {
        return Sounding([&](const auto& source) { return source.clip == AudioManager::Inst().GetAudioClip(sound); });
    }
    // Takes the looping sources for the music, one source to a layer.
    int MusicLayers() {
        return Sounding([](const auto& source) { return source.loop; });
    }

    // Since last asked: the tokens and event numbers, and the records with their fields joined by bars.
    Lines Reports() {
        // Calls of other kinds are dropped. Reading uses the calls up, so the result has to be
        // kept if it is looked at more than once.
        Lines lines;
        for (const Engine::Value& call : Calls()) {
            if (call[0].AsString() == "AttributionEvent") lines.push_back(call[1].AsString());
            if (call[0].AsString() != "LogEvent") continue;
            // An empty field leaves two bars side by side, as in
            // "building_window|升级建筑|1|0|1||heart:150.00", where nothing was gained.
            lines.push_back(fmt::format("{}|{}|{}|{}|{}|{}|{}", call[1].AsString(), call[2].AsString(),
                                        call[3].AsString(), call[4].AsInt(), call[5].AsInt(), call[6].AsString(),
                                        call[7].AsString()));
        }
        return lines;
    }
};

TEST_F(WorldFeedbackTest, EachActionHasItsSoundAndItsReports) {
    using Edit = std::function<void(DataAsset&, CardsData&)>;
    const Edit none = [](DataAsset&, CardsData&) {};
    // A first short start, just to have the settings and the untouched saves to copy from.
    Start(0.1);
    const ConfigData config = ConfigData::Instance();
    const AppSettings::Tokens tokens = AppSettings::Instance().tokens;
    // An empty opener means that the button can be reached without opening a window. An empty
    // sound means that none is checked, not that the tap is silent. The reports are regular
    // expressions, so the bars are escaped; a plain token matches itself.
    const struct {
        Edit edit;
        std::string opener, button;
        std::optional<Sound> sound;
        Lines reports;  // as patterns
    } actions[] = {
        {none, "", "World/Scenes/#0/UI/panel/collect", Sound::kGold1, {}},
        {none,
         kHud + "Bottom/Scenes",
         kFirstRow + "worker/button",
         {},
         {R"(building_window\|升级建筑小人\|1\|1\|2\|\|coin:8.00)"}},
        {none,
         kHud + "Bottom/Scenes",
         kFirstRow + "building/button",
         Sound::kBg4,
         {R"(building_window\|升级建筑\|1\|0\|1\|\|heart:150.00)", config.Adjust_Scene_Update[0]}},
        {none,
         "World/Scenes/#1/UI/unlock",
         "UIRoot/Bottom/UnlockWindow(Clone)/BG/unlock/Button",
         Sound::kBg4,
         {R"(unlock_window\|解锁建筑\|2\|0\|0\|\|coin:2.50a)", config.Adjust_Scene_Unlock[1]}},
        {none,
         kHud + "Bottom/People",
         kHud + "HumanWindow/BG/minman/button",
         {},
         {R"(fimaly_window\|创建小人\|[0-9]+\|0\|0\|\|coin:2.00a)"}},
        {[](DataAsset& game, CardsData&) {
             // Gives the first building a product to collect. As none has been collected before,
             // the tutorial's report, 0 to 1, is expected besides the ordinary one, whose total
             // may be 6 to 10.
             game.LScenes[0].s_level = 1;
             game.LScenes[0].collecttime = 0;
             game.Achievement(AchievementKind::kCollectible).number = 0;
         },
         "",
         "World/Scenes/#0/collect/#0",
         Sound::kBuildingCollect,
         {"111140", R"(inscene\|产物收集教程\|collectionid0\|0\|1\|\|)",
          R"(inscene\|收集建筑物产物\|collectionid0\|0\|([6-9]|10)\|\|)"}},
        {[](DataAsset& game, CardsData&) { game.LadyBird = false; },
         "",
         "World/Island/insect/ladybird/#0/#0",
         Sound::kGold2,
         {tokens.ladybirdTap, R"(inscene\|点击瓢虫\|ladybird\|0\|0\|coin:1.00a\|)"}},
        {none, "", "World/Island/Storage/Canvas/Button", Sound::kStorage, {}},
        {none, "", "World/Island/Portal/Canvas/Button", {}, {"111130", R"(inscene\|传送门\|Portal_click\|0\|0\|\|)"}},
        {MiddleGame,
         "",
         "World/insect_island(Clone)/piggy/Canvas/Button",
         {},
         {"111133", R"(inscene\|存钱罐点击\|PiggyBank_click\|0\|0\|\|)"}},
        {[](DataAsset& game, CardsData& cards) {
             // MiddleGame has to come first, or it could overwrite the single coin set after it.
             MiddleGame(game, cards);
             cards.Coindata.Current = 1;
         },
         "",
         "World/Coins/#0/#0/#0",
         Sound::kGold3,
         {R"(inscene\|收集金币\|coin\|0\|1\|\|)", "111113"}},
    };
    // The pair holds copies, so playing one action does not alter what the next one starts from.
    const std::pair fresh{DataAsset::Instance(), CardsData::Instance()};
    for (const auto& action : actions) {
        SCOPED_TRACE(action.button);
        EditSaves([&](DataAsset& game, CardsData& cards) {
            // Each action starts from the same saves. Its own edit comes last and can override
            // everything set here.
            std::tie(game, cards) = fresh;
            AddBuildings(game, 1, 0);
            AfterTutorial(game, cards);
            // That is 3.00a, enough for the dearest coin price in the table, 2.50a.
            game.Coin = {3, 1};
            game.OfflineStamp = 0;
            action.edit(game, cards);
        });
        Start(10);
        if (!action.opener.empty()) ReachAndTap(action.opener);
        Wait(0.5);
        Reach(action.button);
        // Discards what opening the window and reaching the button have reported.
        Calls();
        TapWhenReady(action.button);
        if (action.sound) {
            // Looked at before the wait, while even a short sound is still playing.
            EXPECT_EQ(Sounding(*action.sound), 1);
        }
        Wait(1);
        const Lines reports = Reports();
        for (const std::string& report : action.reports) {
            // Each expected report must come exactly once, but others beside them are allowed.
            EXPECT_THAT(reports, testing::Contains(testing::MatchesRegex(report)).Times(1));
        }
    }
}

TEST_F(WorldFeedbackTest, OneFanfareAtATimeInterruptsTheMusic) {
    EditSaves(LateGame);
    Start();
    const int layers = MusicLayers();
    // Without any music at the start, the comparisons below would prove nothing.
    ASSERT_GT(layers, 0);
    // The second round shows that music which has come back can be interrupted again.
    for (int round = 0; round < 2; ++round) {
        // Both buildings are upgraded with no time between them, so two fanfares are asked for and
        // one may sound.
        for (const int building : {0, 1}) GameManager::Inst().UpdateScene(building);
        EXPECT_EQ(Sounding(Sound::kBg4), 1);
        EXPECT_EQ(MusicLayers(), 0);
        WaitUntil("the fanfare ends", [&] { return Sounding(Sound::kBg4) == 0; });
        // Leaves the music a moment to start again once the fanfare is over.
        Wait(0.1);
        EXPECT_EQ(MusicLayers(), layers);
    }
}

}  // namespace
}  // namespace Playtest
