// Eggs and insects, on their island and in their window.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <limits>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Assets/Sprite.h"
#include "Engine/UI/Image.h"
#include "Framework/Resources/VnResources.h"
#include "Framework/UI/UIManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/UI/Collection/Insects/subwindow_pettool.h"
#include "Game/World/Insects/InsectAI.h"
#include "Play/PlayTest.h"
#include "Play/ReadySaves.h"
#include "Play/Tutorial.h"

namespace Playtest {
namespace {

using namespace Game;
using Insects::Record;

const std::string kHud = "UIRoot/Bottom/MainGameUI(Clone)/";
const std::string kWindow = "UIRoot/Bottom/InsectWindow(Clone)/";
const std::string kPage = kWindow + "BG/bg/insect/";
const std::string kLevelButton = kPage + "info/level";
const std::string kList = kWindow + "BG/bg/ScrollView/Viewport/Content";
const std::string kAlbum = kWindow + "BG/world/ScrollView/Viewport/Content";

// A #n in a path is the child at position n, counted from 0. The body and the bubble are nested
// first children of the insect's node, while the tool buttons count from 1.
std::string OnIsland(int index) { return fmt::format("World/Insect/#{}", index); }
std::string Body(int index) { return OnIsland(index) + "/#0/#0"; }
std::string Bubble(int index) { return Body(index) + "/#0"; }
std::string Tool(int button) { return fmt::format("{}btnlist/toolitem{}/btn", kPage, button); }
std::string Row(int index) { return fmt::format("{}/#{}/bg", kList, index); }

// A need of 1 to 3 is the number of the tool that answers it, and 0 means that the egg asks for
// nothing. Level and cell keep their defaults, and the game gives the egg a cell at the start.
Record Egg(int need, int progress = 0) {
    return {.name = "Pna9", .bone = 2, .skin = 1, .eggstate = need, .rate = need ? 0.f : 120.f, .time = progress};
}
Record Insect(int level, int progress = 0) {
    return {.name = "Pna16", .level = level, .bone = 14, .skin = 4, .time = progress};
}

DataAsset& Data() { return DataAsset::Instance(); }
// Looks the record up anew in each call, so use it rather than a kept reference: a new egg can
// make the list move its records.
Record& At(int index) { return Data().LInsect.at(index); }
CardsData::CoinData& Coins() { return CardsData::Instance().Coindata; }

class InsectsTest : public PlayTest {
protected:
    // The given records replace the insects of MiddleGame, and their order is the order of the
    // nodes on the island and of the rows in the window.
    void StartWith(const std::vector<Record>& records, int diamonds = 500, int coinRoom = 0) {
        EditSaves([&](DataAsset& game, CardsData& cards) {
            MiddleGame(game, cards);
            game.LInsect = records;
            game.Diamond = diamonds;
            cards.Coindata = {.Max = coinRoom, .Current = 0};
        });
        Start();
    }

    // It may stand behind another, through which the window's list leads to it.
    void OpenOn(int index) {
        Reach(Body(index));
        int tapped = index;
        // The condition tries one insect at a poll and steps to the next, round to 0 after the
        // last, until one is free. It returns before stepping, so tapped still holds the one that
        // passed.
        WaitUntil("one can be tapped", [&] {
            if (CanTap(Body(tapped))) return true;
            tapped = (tapped + 1) % Find("World/Insect").ChildCount();
            return false;
        });
        Tap(Body(tapped));
        Wait(0.5);
        EXPECT_TRUE(Active(fmt::format("{}/#{}/selected", kList, tapped)));
        // The neighbour that was tapped has opened the window on its own row, so the wanted one
        // still has to be chosen.
        if (tapped != index) ReachAndTap(Row(index));
    }

    // Returns when the tool's effect is over.
    void Use(int button) {
        TapWhenReady(Tool(button));
        Wait(2);
    }

    bool Shows(const std::string& path, const std::string& sprite) {
        // Loads the expected sprite again and compares, which relies on equal paths giving equal
        // results.
        return Find(path).Get<Engine::Image>().sprite == Framework::VnResources::Load<Engine::Sprite>(sprite);
    }
};

TEST_F(InsectsTest, AnUpdateShowsTheColourOfTheRecord) {
    StartWith({Insect(1)});
    At(0).skin = 2;
    GameManager::Inst().InsectUpdate(0);
    EXPECT_EQ(Find(OnIsland(0)).Get<Engine::Skeleton>().SkinName(), "skin2");
}

TEST_F(InsectsTest, FromBuyingTheIslandWithoutDiamondsToAFullyGrownInsect) {
    EditSaves([](DataAsset& game, CardsData& cards) {
        AfterTutorial(game, cards);
        AddBuildings(game, 3);
        game.RewardIndex = UnlockStage::kInsectIsland;
        game.Coin = {150, 2};
        game.Diamond = 0;
    });
    Start();
    EXPECT_EQ(Find("World/Insect").ChildCount(), 0);
    // Taken before the island is bought, so the 5 checked later cover the hatching and the first
    // level-up together.
    const int coinRoom = Coins().Max;
    ReachAndTap("World/insect_island(Clone)/Canvas/lock/sign/Button");
    TapWhenReady("UIRoot/Bottom/Confirmwindow(Clone)/bg/Button");
    Wait(3);
    Shot("insects-first-egg");
    EXPECT_TRUE(Active(OnIsland(0) + "/#0/#1"));
    OpenOn(0);
    EXPECT_FALSE(Active(OnIsland(0) + "/#0/#1"));
    // The guide holds the player until its five steps are done, so the window must not close yet.
    EXPECT_FALSE(CanTap(kWindow + "BG/close"));
    // The guide shows its three pointers and then the first two again, and step numbers the shots
    // because the names repeat.
    for (int step = 0; const char* pointer : {"guid1", "guid2", "guid3", "guid1", "guid2"}) {
        WaitUntil(pointer, [&] { return Active(kWindow + pointer); });
        Wait(0.5);
        Shot(fmt::format("insects-guide{}", ++step));
        EXPECT_THAT(TextsUnderHands(), testing::IsEmpty()) << pointer;
        Tap(kWindow + pointer + "/#0");
    }
    EXPECT_EQ(At(0).level, 1);
    // The guide leaves the insect with full progress, so the first level-up below needs no tool
    // and no diamonds.
    EXPECT_EQ(At(0).time, 100);
    EXPECT_EQ(Data().Diamond, 0);
    EXPECT_EQ(Find(OnIsland(0)).Get<Engine::Skeleton>().GetRig()->Path(), "spine/insect1/insect_SkeletonData");

    TapWhenReady(kLevelButton);
    Wait(2);
    EXPECT_EQ(At(0).level, 2);
    EXPECT_EQ(Text(kPage + "progress/num"), "0/100");
    EXPECT_EQ(Coins().Max, coinRoom + 5);

    Tap(kWindow + "BG/close");
    TapWhenReady(kHud + "Top/reward");
    TapWhenReady(kHud + "SpecialWindow/BG/Button");
    EXPECT_FALSE(Active(kHud + "SpecialWindow"));
    ASSERT_EQ(Data().LInsect.size(), 2u);
    EXPECT_EQ(Find("World/Insect").ChildCount(), 2);
    EXPECT_EQ(Find(kList).ChildCount(), 3);
    EXPECT_EQ(Find(kList + "/#2").name, "HelpItem");

    // A notice that was raised twice gives no second egg.
    Framework::Send(Framework::Win_Game, Framework::Msg_RewardIn);
    TapWhenReady(kHud + "Top/reward");
    TapWhenReady(kHud + "SpecialWindow/BG/Button");
    EXPECT_EQ(Data().LInsect.size(), 2u);

    // The store's package brings a third egg, and the diamonds to raise the first insect.
    TapWhenReady(kHud + "Top/#1/#2/#0");
    Wait(0.5);
    const std::string store = "UIRoot/Bottom/StoreWindow(Clone)/";
    ReachAndTap(store + "BG/package/Viewport/Content/package4");
    TapWhenReady(store + "SpecialWindow/BG/buy");
    TapWhenReady("Native/Pay/confirm");
    Wait(1);
    OpenOn(2);
    EXPECT_EQ(Text(kPage + "info/name"), "Opal");
    EXPECT_TRUE(Shows(kAlbum + "/#7/partrait", "image/insect/insect8/0"));
    Tap(Row(0));
    // The third tool gives 18, so six meals fill 100, and the way from level 2 to 4 takes at most
    // twelve. The bound ends the loop if the levels do not come.
    for (int meal = 0; meal < 12 && At(0).level < 4; ++meal) {
        Use(3);
        if (Active(kLevelButton)) Tap(kLevelButton);
    }
    Wait(0.5);
    Shot("insects-level-up");
    EXPECT_EQ(Text(kAlbum + "/#0/layout/item1/name"), "Roly");
}

TEST_F(InsectsTest, AnEggHatchesAfterThreeRightToolsAndLosesProgressToWrongOnes) {
    // No diamonds at all: tending an egg is free, unlike training an insect.
    StartWith({Insect(4), Egg(2, 10)}, 0);
    OpenOn(1);
    Use(1);
    EXPECT_EQ(At(1).time, 0);
    EXPECT_EQ(At(1).eggstate, 2);
    EXPECT_FALSE(CanTap(Tool(2))) << "the tools cool down";

    // A right tool adds 35, so two leave 70, and the third would make 105, enough for a ready egg.
    for (const int progress : {35, 70}) {
        Use(At(1).eggstate);
        EXPECT_EQ(Text(kPage + "progress/num"), fmt::format("{}/100", progress));
        EXPECT_FALSE(Active(Bubble(1)));
        Use(3);
        EXPECT_EQ(At(1).time, progress) << "a tool that was not asked for does nothing";
        // The two uses took at least 4 seconds, so the egg stays quiet for 114 or more before the
        // next need may come.
        Wait(110);
        EXPECT_FALSE(Active(Bubble(1)));
        WaitUntil(
            "the next need", [&] { return Active(Bubble(1)); }, 6);
    }
    Use(At(1).eggstate);
    Wait(130);
    EXPECT_FALSE(Active(Bubble(1))) << "a ready egg needs nothing more";

    // Neither a tool's effect that is still running nor another tap can disturb the hatch.
    Coins().Max = 88;
    // The tool's effect is started and the hatch follows at once, so the two overlap. Until the
    // hatch is over the rows are locked, and they open again afterwards.
    Tap(Tool(1));
    Tap(kLevelButton);
    Wait(1.8);
    Shot("insects-hatching");
    EXPECT_FALSE(Active(kLevelButton));
    EXPECT_FALSE(CanTap(Row(0)));
    Wait(1);
    EXPECT_EQ(At(1).level, 1);
    EXPECT_EQ(At(1).time, 0);
    EXPECT_EQ(Coins().Max, 90);
    EXPECT_TRUE(Shows(kList + "/#1/role", "image/insect/insect2/1-1"));
    EXPECT_TRUE(CanTap(Row(0)));
}

TEST_F(InsectsTest, TrainingCostsDiamondsAndCountsDoubleWhileTheInsectAsks) {
    StartWith({Insect(2), Egg(0)}, 44);
    Framework::UIManager::Inst().LoadWindow(Framework::Win_AD);  // older than the insect window, yet shown over it
    OpenOn(0);
    int diamonds = 44, progress = 0;
    // Button n costs 5n and gives 6n: after the three, 44 - 30 = 14 diamonds and a progress of 36
    // are left. The doubled second tool then costs 10 for 24, and the 4 that remain cannot pay the
    // 5 of the first.
    for (const int button : {1, 2, 3}) {
        Use(button);
        // The macro evaluates its arguments once, so the running totals can be updated inside it.
        EXPECT_EQ(Data().Diamond, diamonds -= 5 * button);
        EXPECT_EQ(At(0).time, progress += 6 * button);
    }
    WaitUntil(
        "it asks", [&] { return Active(Bubble(0)); }, 130);
    TapWhenReady(Tool(2));
    EXPECT_EQ(At(0).time, progress += 24);
    EXPECT_FALSE(Active(Bubble(0)));

    // The bar that is still filling belongs to the insect, not to the egg.
    Tap(Row(1));
    Wait(1);
    EXPECT_EQ(Text(kPage + "progress/num"), "0/100");

    Tap(Row(0));
    TapWhenReady(Tool(1));
    EXPECT_TRUE(Active(kWindow + "BG/bg/tip"));
    EXPECT_EQ(Data().Diamond, 4);
    EXPECT_EQ(At(0).time, progress);
    Wait(1);
    const Framework::IWindow* offer = Framework::UIManager::Inst().GetWindow(Framework::Win_AD);
    ASSERT_TRUE(offer && offer->IsOpen);
    EXPECT_TRUE(CanTap(offer->Transform->Path() + "/BG/close"));
}

TEST_F(InsectsTest, TheAlbumFillsWithEggsAndFullyGrownInsects) {
    // A third-level insect at 94 is one use from the top, and 94 + 18 stops at 100.
    StartWith({Insect(3, 94), Egg(0)});
    OpenOn(0);
    const std::string rhinoceros = kAlbum + "/#12/";
    EXPECT_EQ(Find(kAlbum).ChildCount(), 13);
    EXPECT_TRUE(Shows(kAlbum + "/#0/partrait", "image/insect/insect1/0-shadow"));
    EXPECT_TRUE(Shows(kAlbum + "/#1/partrait", "image/insect/insect2/0"));
    EXPECT_TRUE(Shows(rhinoceros + "layout/item4", "image/insect/insect14/3-4-shadow"));

    Use(3);
    EXPECT_EQ(At(0).time, 100);
    // Empties the record of calls, so that just those of the tap are counted.
    Calls();
    Tap(kLevelButton);
    const Engine::Value::Array events = Calls("LogEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0][2].AsString(), "昆虫升级");
    EXPECT_FALSE(Active(kPage + "btnlist"));
    EXPECT_FALSE(Active(kPage + "progress"));
    EXPECT_FALSE(Active(kLevelButton));
    // The same checks run before and after a restart, which shows that the album was saved.
    for (const bool restarted : {false, true}) {
        if (restarted) {
            Restart();
            OpenOn(0);
        }
        Tap(kWindow + "BG/togglegroup/world");
        EXPECT_TRUE(Active(kAlbum));
        EXPECT_TRUE(Shows(rhinoceros + "layout/item4", "image/insect/insect14/4-4"));
        EXPECT_EQ(Text(rhinoceros + "layout/item4/name"), "Duke");
        EXPECT_EQ(Text(rhinoceros + "layout/item3/name"), "??");
    }
    Tap(kWindow + "BG/close");
    OpenOn(0);
    EXPECT_TRUE(Active(kPage + "info")) << "it opens on the first page again";
}

TEST_F(InsectsTest, TheHelpPageLeadsToTheAirship) {
    StartWith({Insect(4), Egg(0)});
    OpenOn(1);
    Tap(kList + "/HelpItem/bg");
    // Going to the album and back must keep the help page, or the link below could not be tapped.
    Tap(kWindow + "BG/togglegroup/world");
    Tap(kWindow + "BG/togglegroup/pet");
    EXPECT_FALSE(Active(kPage + "info"));
    Tap(kWindow + "BG/bg/help/#2");
    EXPECT_FALSE(Active(kWindow + "BG"));
    EXPECT_TRUE(Active("UIRoot/Bottom/ShipWindow(Clone)"));
}

TEST_F(InsectsTest, InsectsWalkAskAndDropCoinsWhileThereIsRoom) {
    StartWith({Insect(1), Insect(4)}, 0, 6);
    const Engine::Vec3 start = Find(OnIsland(0)).Position();
    // A level-4 insect drops a coin every 30 seconds and a level-1 insect every 60, as 70 - 10 *
    // level, so none can fall in the first 20.
    Wait(20);
    EXPECT_EQ(Coins().Current, 0);
    WaitUntil("the young one walks", [&] { return Find(OnIsland(0)).Position().x != start.x; });

    WaitUntil(
        "the young one asks", [&] { return Active(Bubble(0)); }, 100);
    EXPECT_EQ(At(0).eggstate, 1);
    // An unanswered request lasts about 30 seconds: still there after 29, gone after 31.
    Wait(29);
    EXPECT_TRUE(Active(Bubble(0)));
    Wait(2);
    EXPECT_FALSE(Active(Bubble(0))) << "a request that nobody answers ends";
    EXPECT_EQ(At(0).eggstate, 0);
    EXPECT_GT(Coins().Current, 0);

    // Looks every 20 seconds, closer together than the 30 a request lasts, so none can slip by. In
    // these 300 seconds more coins come due than the six places hold.
    for (int i = 0; i < 15; ++i) {
        Wait(20);
        EXPECT_FALSE(Active(Bubble(1))) << "a grown insect asks for nothing";
    }
    EXPECT_EQ(Coins().Current, 6);
    EXPECT_EQ(Find("World/#5").ChildCount(), 6);
}

// Measured over four minutes: how near each insect comes to its nearest neighbour, on average.
TEST_F(InsectsTest, ElevenInsectsSpreadOverTheirIsland) {
    EditSaves(LateGame);
    Start();
    const Engine::Node& island = Find("World/Insect");
    // With a single insect, nearest would keep its starting maximum and spoil the sum, so the
    // count is checked first.
    ASSERT_EQ(island.ChildCount(), 11);
    float sum = 0;
    int samples = 0;
    // 48 looks of 5 seconds make the four minutes, and eleven insects give 528 samples.
    for (int glance = 0; glance < 48; ++glance) {
        Wait(5);
        for (const auto& insect : island.Children()) {
            float nearest = std::numeric_limits<float>::max();
            for (const auto& other : island.Children()) {
                if (other != insect)
                    nearest = std::min(nearest, Length(other->Position().XY() - insect->Position().XY()));
            }
            sum += nearest;
            ++samples;
        }
    }
    // Drawn anywhere, they kept 0.69 apart; drawn into room, 0.98.
    EXPECT_GT(sum / static_cast<float>(samples), 0.85f);
}

TEST_F(InsectsTest, EggsKeepTheirCellsAndNeedsOverARestart) {
    std::vector<Record> records(9, Insect(4));
    records.insert(records.end(), {Egg(3), Egg(0), Egg(0, 100)});
    StartWith(records);
    // Copied after the start, when the eggs have been given their cells.
    const std::vector<Record> placed = Data().LInsect;
    for (int restart = 0; restart < 3; ++restart) {
        // 200 seconds away are longer than an egg's rate of 120, so egg 10, saved without a need,
        // has one when the game returns. Egg 11 is ready at 100 and asks for nothing.
        Restart(200);
        for (int egg = 9; egg < 12; ++egg) {
            EXPECT_NE(placed[egg].x, 0) << "an egg without a cell gets one";
            EXPECT_EQ(std::pair(At(egg).x, At(egg).y), std::pair(placed[egg].x, placed[egg].y));
            EXPECT_EQ(Active(Bubble(egg)), egg != 11);
        }
        EXPECT_EQ(At(9).eggstate, 3);
    }
    GameManager::Inst().CreateInsect(0);
    EXPECT_EQ(Find("World/Insect").ChildCount(), 12) << "none is made twice";
}

TEST_F(InsectsTest, TheBurstOfCoinsPaysOnce) {
    StartWith({Insect(4), Egg(0)});
    OpenOn(1);
    Data().Coin = {};
    Data().SecCoin = {1, 5};  // so that what the buildings earn meanwhile does not count
    Find(kWindow + "#5").SetActive(true);
    Tap(kWindow + "#5/#2/#1");
    // Going to another row while the burst is running must neither drop the payment nor make it
    // twice.
    Tap(Row(0));
    Wait(2);
    EXPECT_FALSE(Active(kWindow + "#5"));
    EXPECT_EQ(GameManager::CoinTypetToString(Data().Coin), "1.50f");
}

TEST_F(InsectsTest, EveryPageFitsItsTextsInEveryLanguage) {
    EditSaves(LateGame);
    for (const Language language :
         {Language::kEnglish, Language::kKorean, Language::kChineseTraditional, Language::kChineseSimplified}) {
        // Later rounds start from what the previous one saved, so the egg and the coins are put
        // back each time.
        EditSaves([&](DataAsset& game, CardsData& cards) {
            game.setdata.language = language;
            game.LInsect.at(1) = Egg(3);
            cards.Coindata = {};
        });
        Start();
        const auto check = [&](const std::string& page) {
            Wait(0.5);
            EXPECT_EQ(FaultyTexts(), std::vector<std::string>()) << page;
            Shot(fmt::format("insects-{}-{}", static_cast<int>(language), page));
        };
        OpenOn(1);
        // How often a coin drops, in the language's words.
        const size_t words = static_cast<size_t>(language) - 1;
        EXPECT_EQ(Text(kPage + "info/rate"), (std::array{"N/A", "없음", "無", "无"}[words]));
        ReachAndTap(Row(0));
        ASSERT_GT(At(0).level, 0);
        EXPECT_EQ(Text(kPage + "info/rate"),
                  fmt::format("{}{}", 70 - 10 * At(0).level, std::array{"s", "초", "秒", "秒"}[words]));
        // One row past the records is the help entry, hence the <=.
        for (int row = 0; row <= std::ssize(Data().LInsect); ++row) {
            ReachAndTap(Row(row));
            if (Active(kPage + "btn")) Tap(kPage + "btn");
            check(fmt::format("row{}", row));
        }
        Tap(kWindow + "BG/togglegroup/world");
        Reach(kAlbum + "/#8");
        check("album");
        Tap(kWindow + "BG/close");
        Framework::Send(Framework::Win_Game, Framework::Msg_RewardIn);
        TapWhenReady(kHud + "Top/reward");
        check("special");
    }
}

TEST_F(InsectsTest, TheToolShopCountsAndPricesButSellsNothing) {
    StartWith({Insect(4), Egg(0)});
    // The window is made here and not by UIManager, so the test opens, closes and destroys it
    // itself.
    subwindow_pettool shop;
    shop.SetResourcePath("UIPrefab/PettoolWindow");
    shop.Load(&Find("UIRoot/Bottom"));
    const std::string root = shop.Transform->Path() + "/";
    for (const int type : {0, 2}) {
        shop.Open(type);
        for (int tab = 0; tab < 3; ++tab) {
            // Type 0 shows just the first tab, type 2 the other two.
            EXPECT_EQ(Active(fmt::format("{}bg/togglegroup/#{}", root, tab)), (tab == 0) == (type == 0));
        }
    }
    Wait(0.5);
    Shot("pettools");

    shop.SelectId = 99;
    Tap(root + "bg/btn/buy");
    EXPECT_FALSE(Active(root + "shop")) << "there is no such tool";

    shop.SelectId = 5;
    Tap(root + "bg/btn/buy");
    Tap(root + "shop/item/sub");
    EXPECT_EQ(Text(root + "shop/info/cost"), "15");
    // Sub does not go below 1, and eleven steps up from 1 stop at 10, so the cost goes from 15 to
    // 150.
    for (int i = 0; i < 11; ++i) Tap(root + "shop/item/add");
    EXPECT_EQ(Text(root + "shop/item/numbg/num"), "10");
    EXPECT_EQ(Text(root + "shop/info/cost"), "150");
    Shot("pettools-purchase");
    Tap(root + "shop/buy");
    EXPECT_EQ(Data().Diamond, 500);

    Tap(root + "shop/close");
    Tap(root + "bg/btn/buy");
    EXPECT_EQ(Text(root + "shop/item/numbg/num"), "1");
    shop.Close();
    shop.Open(1);
    EXPECT_FALSE(Active(root + "shop"));
    EXPECT_FALSE(Interactable(root + "bg/btn/buy"));
    shop.Destroy();
}

}  // namespace
}  // namespace Playtest
