// What each button of the travel and collection windows sounds like, and what it tells the native side: analytics
// events, attribution tokens, and requests for advertisements and payments.
#include <fmt/core.h>

#include "Engine/Platform/AudioOutput.h"
#include "Game/Data/AppSettings.h"
#include "Game/Data/ConfigData.h"
#include "Game/Managers/AudioManager.h"
#include "Play/HudPlayTest.h"
#include "Play/Trips.h"

namespace Playtest {
namespace {

using namespace Game;
using Strings = std::vector<std::string>;

// Notes the id of each sound that starts.
class Listener : public Engine::AudioOutput {
public:
    // Tells which sound started by comparing the clip with the one AudioManager gives for each id
    // from 1 to kHeartTap. A clip that matches none of them leaves no note, and two ids sharing
    // one clip would both be noted.
    std::unique_ptr<Engine::Voice> Play(const std::shared_ptr<const Engine::AudioClip>& clip, float, bool,
                                        float) override {
        for (int id = 1; id <= static_cast<int>(Sound::kHeartTap); ++id) {
            if (AudioManager::Inst().GetAudioClip(static_cast<Sound>(id)) == clip) heard.push_back(id);
        }
        // No voice is handed back: the tests need only the moment a sound starts, not its length
        // or its end.
        return nullptr;
    }
    void SetSuspended(bool) override {}

    std::vector<int> heard;
};

// Must read exactly as CallsAsText writes a call of two parts: the name, one space, the token.
std::string Token(const std::string& token) { return "AttributionEvent " + token; }

// The empty defaults still count as fields, so a line without gain and use ends in two spaces.
// CallsAsText puts a space before an empty part too, and the two texts are compared whole.
std::string Event(const std::string& page, const std::string& action, const std::string& target, int before = 0,
                  int after = 0, const std::string& gain = "", const std::string& use = "") {
    return fmt::format("LogEvent {} {} {} {} {} {} {}", page, action, target, before, after, gain, use);
}

const AppSettings::Tokens& Tokens() { return AppSettings::Instance().tokens; }

// A test prepares the save with StartFrom and then hands Play a table of steps. The sounds come
// from listener_, the calls from what the native side was asked since the last look.
class WindowReportsTest : public HudPlayTest {
protected:
    // For steps that tap an advertisement's button: the calls for the reward and for completion
    // have to arrive within the step's own time to be compared with it.
    static constexpr double kAdSeconds = 4;

    // An omitted list is still checked: a step with just a button claims that the tap makes no
    // sound and no call.
    struct Step {
        std::string button;
        // Compared in order and in full, so {16, 5} means two sounds, 16 first.
        std::vector<int> sounds = {};  // at the tap
        Strings calls = {};            // from the tap until `seconds` later
        // A call that comes later than this is missed by its own step, and is either thrown away
        // before the next tap or counted against the next step.
        double seconds = 0.6;
    };

    // The edit runs last, so it overrides what MiddleGame and the loop over the buildings have
    // set.
    void StartFrom(const std::function<void(DataAsset&, CardsData&)>& edit) {
        EditSaves([&](DataAsset& game, CardsData& cards) {
            MiddleGame(game, cards);
            // Without stars the buildings are silent.
            for (DataAsset::Scenes& building : game.LScenes) building.s_level = 0;
            edit(game, cards);
        });
        Start();
        // Set after Start, so the sounds of starting up are not noted.
        Engine::GetPlatform().audio = &listener_;
    }

    // A button's path is taken from `window`, unless it starts at the scene's root with a slash.
    void Play(const std::string& window, const std::vector<Step>& steps) {
        // The steps share one running game: each begins in the state its predecessor left, so
        // moving or dropping one can break those after it.
        for (const Step& step : steps) {
            // With the window "A/", "BG/close" becomes "A/BG/close", while "/Native/Pay/confirm"
            // becomes "Native/Pay/confirm". Nothing is put between window and button, so the
            // window's path has to end in a slash.
            const std::string button = step.button.starts_with('/') ? step.button.substr(1) : window + step.button;
            WaitUntil(button, [&] { return Active(button); });
            Reach(button);
            // Asked again after Reach, since a button can be active and still not be open to a
            // tap.
            WaitUntil(button, [&] { return CanTap(button); });
            // Both records are emptied at the last moment, so whatever waiting and reaching set
            // off is not put down to the tap.
            Calls();
            listener_.heard.clear();
            Tap(button);
            // Checked before the wait: only sounds that start with the tap itself count, and later
            // ones are cleared by the next step. The calls get the whole of step.seconds.
            EXPECT_EQ(listener_.heard, step.sounds) << button;
            Wait(step.seconds);
            EXPECT_EQ(CallsAsText(), step.calls) << button;
        }
    }

private:
    // Reading uses the calls up, so a second reading in the same step would show only newer ones.
    // A call of "pay" and "diamond_3" becomes "pay diamond_3".
    Strings CallsAsText() {
        Strings lines;
        for (const Engine::Value& call : Calls()) {
            // Every token goes to two services.
            if (call[0].AsString() == "AnalyticsEvent") continue;
            std::string& line = lines.emplace_back();
            for (const Engine::Value& part : call.Items()) {
                // Parts that are not strings are written as whole numbers. Only the first part
                // goes without a space before it.
                line += (line.empty() ? "" : " ") + (part.IsString() ? part.AsString() : std::to_string(part.AsInt()));
            }
        }
        return lines;
    }

    // The platform keeps the plain address of this member, so it has to live as long as the game
    // plays sounds.
    Listener listener_;
};

TEST_F(WindowReportsTest, TheAirshipWindow) {
    StartFrom([](DataAsset& game, CardsData& cards) {
        game.Achievement(AchievementKind::kTrip).number = 2;
        // 400 in the unit written as c, enough for the airship that costs 300.00c below.
        game.Coin = {400, 3};
        // The trip's report gives 9 as the energy before, so the fraction is cut off, not rounded.
        game.LToyman[0].energy = 9.9f;
        // Unlocks the postcard behind story/book/#4. Its report counts from 1: index 4 of the
        // second list is cardsid_2_5.
        cards.cardlist2[4].islocked = false;
    });
    const std::string map = "BG/journey/map/", model = "BG/ship/bg/ScrollView/Viewport/Content/#";
    const std::string row = "BG/ship/bg/btnlist/";
    // A tap on a model chooses what the row of buttons below acts on: after model 1 the coins buy
    // Ship_id_1, after model 2 the diamonds buy Ship_id_2. The pack of model 4 asks for package5,
    // one higher than the model's index. The window is closed and opened again before the trip, so
    // its opening token is expected twice.
    Play(kShipWindow,
         {{"/" + kAirshipButton, {5}, {Token(Tokens().shipOpen)}},
          {map + "next", {}, {}, 1},  // slot 1 has the number of the island that is held
          {map + "next", {33}, {}, 1},
          {map + "last", {33}, {}, 1},
          {map + "last", {}, {}, 1},
          {map + "ScrollView/Viewport/Content/#0/Button",
           {},
           {Token("111114"), Event("ship_window", "查看陈列室", "roomclcik")}},
          {"/Room(Clone)/UI/close", {33}},
          {"BG/togglegroup/story", {}, {Token("111131"), Event("subwindow_ship", "明信片页面", "Tag_story")}},
          {"story/book/#4", {}, {Event("story_window", "查看明信片", "cardsid_2_5")}},
          {"story/bigcard/title/close"},
          {"BG/togglegroup/ship", {}, {Token("111132"), Event("subwindow_ship", "飞艇皮肤页面", "Tag_shipskin")}},
          {model + "1"},
          {row + "coins", {}, {Event("ship_window", "金币购买飞艇", "Ship_id_1", 0, 0, "", "coin:300.00c")}},
          {model + "2"},
          {row + "diamonds", {}, {Event("ship_window", "钻石购买飞艇", "Ship_id_2", 0, 0, "", "diamond:100")}},
          {row + "use", {}, {Token("111112"), Event("ship_window", "选择飞艇", "Ship_id_2", 0, 2)}},
          {model + "4"},
          {row + "pack"},
          {"shopwindow/BG/buy", {}, {"pay package5"}},
          {"/Native/Pay/confirm"},
          {"BG/close", {5}},
          {"/" + kAirshipButton, {5}, {Token(Tokens().shipOpen)}},
          {map + "Button"},
          {"GoWindow/BG/btn",
           {16, 5},
           {Token(Tokens().tripStart),
            Event("ship_window", "出发旅行", "StartJourneyEnergy", 9, 0, "", "diamond:20")}}});
}

TEST_F(WindowReportsTest, ATrip) {
    for (const bool eggIsLeft : {false, true}) {
        StartFrom([&](DataAsset& game, CardsData&) {
            game.Achievement(AchievementKind::kTrip).number = 0;
            game.LToyman[0].energy = 0;
            // The two rounds are mirror images: with story 10 and egg 0 the trip brings an egg,
            // with story 0 and egg 8 a postcard.
            game.IslandList[1].story = eggIsLeft ? 10 : 0;
            game.IslandList[1].egg = eggIsLeft ? 0 : 8;
            // With two insects held, the one from the egg takes index 2, which is why its unlock
            // token is Adjust_Insect_Unlock[2] below.
            game.LInsect.resize(2);
            // The trip is put straight at its choice, so the test need not travel there first.
            game.shipdata = {.state = TripState::kTravelling,
                             .islandid = 1,
                             .step = TripStep::kChoosing,
                             .rewardtype = 1,
                             .rewardindex = 2,
                             .isshow = true};
        });
        // The lists are compared in order: the collectible is reported first, then the egg with
        // its insect, or the postcard.
        Strings opening{Event("ship_window", "获得收藏品", "10")};
        if (eggIsLeft) {
            opening.insert(opening.end(), {Token(Tokens().eggWon), Event("ship_window", "获得蛋", "reward_egg"),
                                           Token(ConfigData::Instance().Adjust_Insect_Unlock[2])});
        } else {
            opening.insert(opening.end(),
                           {Token(Tokens().postcardWon), Event("ship_window", "获得明信片", "reward_cards")});
        }
        // Each round takes the other answer to the event, so both answers are covered along with
        // both rewards.
        Play(kTripWindow,
             {{"/" + kTripNotice, {8}, {Token(Tokens().shipOpen), "AdReady Ad_Energy", "AddEventLog 6"}},
              {"BG/step1/ebtn",
               {},
               {"AdClick Ad_Energy", Token("111119"), Token(Tokens().tripAdRequest), Token(Tokens().adCompleted)},
               kAdSeconds},
              eggIsLeft
                  ? Step{"BG/step1/event/event_up", {}, {Event("ship_window", "外派事件", "1"), Token("111117")}}
                  : Step{"BG/step1/event/event_down", {}, {Event("ship_window", "外派事件", "2"), Token("111116")}}});
        // Changed in the running game, between two tables of steps, to bring on the second part of
        // the trip. The next step waits until its reward button is active.
        Saved().shipdata.time = Saved().shipdata.result = 0;
        Play(kTripWindow, {{"BG/step2/reward"},
                           {"BG/box_reward/button", {}, {Event("ship_window", "领取宝箱", "level_1"), Token("111118")}},
                           {"boxconfirm_window/BG/Tile/button", {}, opening, 2}});
    }
}

TEST_F(WindowReportsTest, TheGuidedCommission) {
    StartFrom([](DataAsset& game, CardsData&) {
        game.LToyman.resize(1);
        // With both at zero the guide runs, so its two pages come before the commission. The first
        // one completed is number 1, the key looked up in Adjust_Mission.
        game.TinyManGuide = game.MissonCount = 0;
    });
    const std::string request = "World/Man/#0/bubble/controller/Button/request";
    // The bubble takes its time to appear, hence the long limit. This tap is outside Play, so its
    // sound and calls are not compared.
    TapWhenReady(request, 3600);
    Play(Window("TinyManWindow", ""), {{"guid1/#0"},
                                       {"guid2/#0"},
                                       {"BG/misson/bt",
                                        {22},
                                        {Token("111139"), Event("inscene", "小人委托教程", "tinyman_id_0"),
                                         Token(*ConfigData::Instance().Adjust_Mission.Find(1)),
                                         Event("tinyman_window", "完成小人委托", "tinyman_id_0")}},
                                       {"BG/close", {5}}});
}

TEST_F(WindowReportsTest, TheInsectWindow) {
    StartFrom([](DataAsset& game, CardsData&) {
        // No level is given, so the first upgrade reports 0 to 1. The second insect starts at
        // level 2 and reports 2 to 3, this time with a token as well.
        game.LInsect[0] = {.name = "Pna9", .bone = 2, .skin = 1, .eggstate = 2, .time = 50};
        game.LInsect[1] = {.name = "Pna16", .level = 2, .bone = 14, .skin = 4, .time = 99};
    });
    const std::string page = "BG/bg/insect/";
    // The token is the same for every tool; only the event tells them apart. The sound is passed
    // in because it depends on the insect too: tool 2 sounds 19 on the first and 21 on the second.
    const auto tool = [&](int number, int sound) {
        return Step{fmt::format("{}btnlist/toolitem{}/btn", page, number),
                    {sound},
                    {Token("111111"), Event("insect_window", "昆虫道具", std::to_string(number))}};
    };
    Play(Window("InsectWindow", ""),
         {{"/World/Insect/#0/#0/#0", {8}},
          tool(1, 18),
          tool(3, 20),
          tool(2, 19),
          {page + "info/level", {22}, {Event("insect_window", "昆虫升级", "0", 0, 1)}, 3},
          {"BG/bg/ScrollView/Viewport/Content/#1/bg"},
          tool(2, 21),
          {page + "info/level",
           {22},
           {Token(ConfigData::Instance().Adjust_Insect_Update[1]), Event("insect_window", "昆虫升级", "1", 2, 3)}},
          {"BG/close", {5}}});
}

TEST_F(WindowReportsTest, TheStore) {
    // An income of 1 a second makes the vouchers easy to work out: one hour is 3600, written
    // 3.60a, and three hours are 10800, written 10.80a.
    StartFrom([](DataAsset& game, CardsData&) { game.SecCoin = game.eHeart = {1, 0}; });
    const std::string items = "BG/Item/Viewport/Content/";
    // The step that confirms a voucher chosen just before.
    const auto voucher = [](const std::string& token, const char* action, const char* hours, const char* gain) {
        return Step{"TicketWindow/BG/confirm",
                    {7},
                    {Token(token), Event("store_window", action, hours, 0, 0, gain), "AdReady Ad3", "AddEventLog 6"}};
    };
    // The payment is called off, and the cancelling step expects no further call.
    Play(Window("StoreWindow", ""),
         {{"/" + Hud("Top/functions/shop/store"), {8}, {"PayEventLog 1"}},
          {"BG/togglegroup/item", {}, {"AdReady Ad3", "AddEventLog 6"}},
          {items + "#0/#0",
           {},
           {"AdClick Ad3", Token(Tokens().storeAdRequest), Token(Tokens().storeAdReward), Token(Tokens().adCompleted)},
           kAdSeconds},
          {items + "#0/#3", {}, {"pay diamond_3"}},
          {"/Native/Pay/cancel"},
          {items + "vouchers/g1"},
          voucher(Tokens().coinVoucher, "金币时光券", "1", "coin:3.60a"),
          {items + "vouchers/h3"},
          voucher(Tokens().heartVoucher, "爱心时光券", "3", "heart:10.80a"),
          {"BG/close", {5}}});
}

TEST_F(WindowReportsTest, ThePiggyBank) {
    // Current equals Max, so the bank is full and can be emptied through BG/Get.
    StartFrom([](DataAsset&, CardsData& cards) { cards.Piggydata = {.Level = 1, .Max = 20, .Current = 20}; });
    const std::string window = Window("PiggyWindow", ""), bank = "World/insect_island(Clone)/piggy/Canvas/Button";
    // Opening the bank is not a step of Play, so its own sound and reports are left out here.
    const auto open = [&] {
        Reach(bank);
        Open(bank);
    };
    open();
    Play(window,
         {{"BG/Get", {7, 5}, {Token("945461"), Event("subwindow_piggy", "满存钱罐领取", "PiggyBank_full_get")}, 4}});
    // Filled again in the running game, without a new start, for the rise in level.
    CardsData::Instance().Piggydata.Current = 20;
    open();
    Play(window,
         {{"BG/screen/level_up"},
          {"LevelUp/BG/Button", {}, {Token("045894"), Event("subwindow_piggy", "存钱罐升级", "PiggyBank_levelup")}},
          {"BG/Title/close", {5}}});
    // Not refilled this time: the window is now expected to offer the advertisement.
    open();
    Play(window,
         {{"BG/Ad",
           {},
           {"AdClick Ad_PiggyBank", Token(Tokens().tripAdRequest), Token("673043"), Token(Tokens().adCompleted)},
           kAdSeconds}});
}

TEST_F(WindowReportsTest, QuestsAchievementsTheBagAndTheBillboard) {
    StartFrom([](DataAsset& game, CardsData&) {
        // Completing quest 1 moves on to quest 2, hence the 1 and 2 in its report.
        game.Quest = {.id = 1, .number = 1};
        game.Achievement(AchievementKind::kStarUpgrade).number = 1000;
    });
    // The bag, the billboard and its button lie outside the HUD, so their paths start at the root.
    Play(Hud(""),
         {{"Top/functions/quest", {8}},
          {"QuestWindow/BG/Button",
           {15},
           {Token(*ConfigData::Instance().Adjust_Quest.Find(1)), Event("quest_window", "complete quest", "1", 1, 2)}},
          {"QuestWindow/BG/close", {5}},
          {"Top/functions/achievement", {8}},
          {"AchiveWindow/BG/ScrollView/Viewport/Content/#1/Button",
           {15},
           {Event("achivement_window", "完成成就", "1", 0, 1)}},
          {"AchiveWindow/BG/close", {5}},
          {"Bottom/Storage", {8}},
          {"/" + Window("BagWindow", "BG/close"), {5}},
          {"/World/Island/Billboard/Canvas/Button", {8}, {Token(Tokens().billboardOpen)}},
          {"/" + Window("BillboardWindow", "BG/close"), {5}}});
}

}  // namespace
}  // namespace Playtest
