// The people window: recruiting, asking for someone else, and the families.
#include <fmt/core.h>

#include <algorithm>

#include "Engine/Animation/Skeleton.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/People.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/LangManager.h"
#include "Play/PlayTest.h"
#include "Play/ReadySaves.h"

namespace Playtest {
namespace {

using namespace Game;

const std::string kHud = "UIRoot/Bottom/MainGameUI(Clone)";
const std::string kWindow = kHud + "/HumanWindow/BG";
const std::string kRecruit = kWindow + "/minman/button", kReroll = kWindow + "/minman/fresh";
const std::string kFamilies = kWindow + "/family/ScrollView/Viewport/Content";

class RecruitingTest : public PlayTest {
protected:
    // The live save, which changes as the game runs. Tests that compare before and after must take
    // a copy, not a reference.
    static DataAsset& Saved() { return DataAsset::Instance(); }

    void OpenWindow() {
        TapWhenReady(kHud + "/Bottom/People");
        Wait(0.5);
    }
    // Taps the newcomer's first words away.
    void Welcome() {
        // The click is part of the condition, so it is repeated at each check until the overlay is
        // gone, however many taps that takes.
        WaitUntil("the overlay closes", [&] {
            GetDriver().Click({360, 1100});
            return !GameManager::Inst().GetChatGuid();
        });
        Wait(1);
    }
};

// The purse of 100a covers the three prices, 2 + 10 + 60 = 72, and the 28a left cannot pay the
// fourth, 360a.
TEST_F(RecruitingTest, ARecruitIsPaidForBornAndKept) {
    EditSaves([](DataAsset& game, CardsData& cards) {
        AfterTutorial(game, cards);
        game.Coin = {100, 1};
    });
    Start();
    for (const char* price : {"2.00a", "10.00a", "60.00a"}) {
        OpenWindow();
        EXPECT_EQ(Text(kRecruit), price);
        // A copy, since the tap changes the price, the purse and the candidate all at once.
        const DataAsset before = Saved();
        EXPECT_EQ(Text(kWindow + "/minman/TotalNum"), fmt::format("x{}", before.LToyman.size()));
        Tap(kRecruit);
        EXPECT_FALSE(Active(kWindow));
        // Comparing the bare numbers is enough because purse and price both stay in the unit a.
        EXPECT_NEAR(Saved().Coin.number, before.Coin.number - before.hCost.number, 0.05);
        // The one who comes is the candidate that was on offer, and another takes the place.
        EXPECT_EQ(Saved().LToyman.back().id, before.TinyManIndex);
        EXPECT_NE(Saved().TinyManIndex, before.TinyManIndex);
        Welcome();
        const Engine::Node& newcomer = *Find("World/Man").Children().back();
        EXPECT_EQ(newcomer.FindBelow<Engine::Skeleton>()->SkinName(), SkinOf(before.TinyManIndex));
    }
    // Kept across the restart, which must not draw someone else.
    const int candidate = Saved().TinyManIndex;
    Restart();
    // Three recruits and the person whom AfterTutorial puts in town. The achievement below counts
    // the recruits alone.
    EXPECT_EQ(Find("World/Man").ChildCount(), 4);
    EXPECT_EQ(Saved().Population, 4);
    EXPECT_EQ(Saved().Achievement(AchievementKind::kRecruit).number, 3);
    OpenWindow();
    EXPECT_EQ(Saved().TinyManIndex, candidate);
    EXPECT_EQ(Text(kRecruit), "360.00a");
    EXPECT_FALSE(Interactable(kRecruit));
}

// Each round recruits one person of one family into a town with a single building and a single
// person, then checks all five bonuses, so that a bonus given to the wrong family shows too.
TEST_F(RecruitingTest, EachFamilyAddsItsOwnBonusToTheNewcomers) {
    for (int family = 1; family <= 5; ++family) {
        SCOPED_TRACE(family);
        EditSaves([&](DataAsset& game, CardsData& cards) {
            // AddPeople goes on from the list's length, so only an empty list gets every row from
            // the first.
            game.LToyman.clear();
            AddPeople(game, 50);
            const auto others = std::move(game.LToyman);
            game.LToyman.clear();
            // Runs on the emptied list, so that the first person is added anew and the price goes
            // back to 2a after the 50 above.
            AfterTutorial(game, cards);
            // Set after AfterTutorial, which chooses a candidate itself. The search skips the
            // first of the list because that person is already in town.
            game.TinyManIndex =
                std::ranges::find(others.begin() + 1, others.end(), family, &DataAsset::TinyMan::type)->id;
            game.Coin = game.hCost;
        });
        Start();
        OpenWindow();
        const DataAsset before = Saved();
        Tap(kRecruit);
        const DataAsset::TinyMan& person = Saved().LToyman.back();
        // Only the family of this round adds its tenth. A person whose gold is 1.2 thus multiplies
        // the building's coins by 1.2, or by 1.32 in family 3.
        const auto bonus = [&](int of) { return family == of ? 0.1f : 0; };
        EXPECT_FLOAT_EQ(Saved().GiftRate, before.GiftRate + bonus(1));
        EXPECT_FLOAT_EQ(Saved().CollectRate, before.CollectRate + bonus(2));
        EXPECT_FLOAT_EQ(Saved().LScenes[0].coin.number, before.LScenes[0].coin.number * person.gold * (1 + bonus(3)));
        // With one building, the income is that building's coins over its time.
        EXPECT_FLOAT_EQ(Saved().SecCoin.number, Saved().LScenes[0].coin.number / Saved().LScenes[0].time);
        EXPECT_FLOAT_EQ(Saved().eHeart.number, before.eHeart.number * person.heart * (1 + bonus(4)));
        EXPECT_EQ(Saved().OfflineTime.maxtime, before.OfflineTime.maxtime + (family == 5 ? 10 : 0));
    }
}

// With 48 of 50 in town two candidates remain, so asking twice leads to the other one and back to
// the first, and spends the 10 diamonds.
TEST_F(RecruitingTest, SomeoneElseCostsFiveDiamondsAndTheLastCandidateCanCome) {
    EditSaves([](DataAsset& game, CardsData& cards) {
        AfterTutorial(game, cards);
        AddPeople(game, 48);
        game.Diamond = 10;
    });
    Start();
    OpenWindow();
    const int first = Saved().TinyManIndex;
    Tap(kReroll);
    EXPECT_NE(Saved().TinyManIndex, first);
    EXPECT_FALSE(Active(kWindow + "/minman/tip"));
    Tap(kReroll);
    EXPECT_EQ(Saved().TinyManIndex, first);
    EXPECT_EQ(Saved().Diamond, 0);
    EXPECT_TRUE(Active(kWindow + "/minman/tip"));
    // Without diamonds the tap changes no candidate but opens the window whose button plays an
    // advertisement.
    Tap(kReroll);
    Wait(0.5);
    Tap("UIRoot/Top/DiaWindow(Clone)/BG/Button");
    Wait(4);
    EXPECT_EQ(Saved().TinyManIndex, first);
    EXPECT_FALSE(Active(kWindow + "/minman/tip")) << "the advertisement's diamonds have arrived";

    EditSaves([](DataAsset& game, CardsData&) {
        // One more than the 48 already saved, which leaves the last person as the candidate.
        AddPeople(game, 49);
        game.Coin = game.hCost;
        game.Diamond = 5;
    });
    Start();
    OpenWindow();
    EXPECT_FALSE(Interactable(kReroll)) << "there is nobody else to offer";
    EXPECT_EQ(Text(kWindow + "/minman/buttonLabel"), LangManager::Inst().GetText("People.Invite"));
    Tap(kRecruit);
    EXPECT_EQ(Saved().LToyman.size(), 50u);
    // Recruiting is paid in coins, so the diamonds stay.
    EXPECT_EQ(Saved().Diamond, 5);
    Welcome();

    // Nobody is left to invite, whatever the coins, also after a restart.
    Saved().Coin = {1, 20};
    // The second round sees the same window after a restart, and the restart that ends it comes
    // before the last count.
    for (int run = 0; run < 2; ++run) {
        OpenWindow();
        EXPECT_EQ(Text(kWindow + "/minman/buttonLabel"), LangManager::Inst().GetText("People.AllHere"));
        EXPECT_EQ(Text(kRecruit + "/cost"), "50/50");
        EXPECT_FALSE(Interactable(kRecruit));
        EXPECT_FALSE(Interactable(kReroll));
        EXPECT_EQ(FaultyTexts(), std::vector<std::string>{});
        Restart();
    }
    EXPECT_EQ(Saved().LToyman.size(), 50u);
}

// These two arrive by message instead of through the window, so neither the price nor the purse
// may move.
TEST_F(RecruitingTest, SpecialPeopleAreFreeAndEachGetsHisOwnPlace) {
    EditSaves(AfterTutorial);
    Start();
    const CoinType price = Saved().hCost, coins = Saved().Coin;
    for (const int id : {31, 32}) Framework::Send(Framework::Win_Game, Framework::Msg_SpecailMan, id);
    EXPECT_FALSE(Active(kWindow));
    EXPECT_EQ(Saved().hCost, price);
    EXPECT_EQ(Saved().Coin, coins);
    Wait(6);
    Welcome();
    // Place 0 belongs to the person from AfterTutorial, and the two follow in the order in which
    // they were sent.
    for (const auto& [index, name] : {std::pair{1, "Person31"}, std::pair{2, "Person32"}}) {
        TapWhenReady(fmt::format("World/Man/#{}/bubble/controller/Button", index), 600);
        EXPECT_EQ(Text("UIRoot/Bottom/TinyManWindow(Clone)/BG/name"), LangManager::Inst().GetText(name));
        TapWhenReady("UIRoot/Bottom/TinyManWindow(Clone)/BG/close");
    }
}

TEST_F(RecruitingTest, AFamilyUnfoldsToItsMembersAndFoldsWithTheWindow) {
    EditSaves([](DataAsset& game, CardsData& cards) {
        AfterTutorial(game, cards);
        AddPeople(game, 3);
        // Given to the second person, whose row is #1 below.
        game.LToyman[1].exp = 7;
    });
    Start();
    OpenWindow();
    Tap(kWindow + "/togglegroup/family");
    const std::string section = kFamilies + "/franklin";
    EXPECT_EQ(Text(section + "/info/progress/num"), "x3");
    // Three members at 10% each; the family without members shows 0.
    EXPECT_EQ(Text(section + "/info/tip"), "Collectibles +30%");
    EXPECT_EQ(Text(kFamilies + "/sail/info/tip"), "Offline time +0 min");
    EXPECT_FLOAT_EQ(Fill(section + "/info/progress/bar"), 3.0f / 7);
    EXPECT_FALSE(Active(section + "/item"));

    // An odd number of taps in quick succession must leave the section unfolded, with its height
    // and arrow settled.
    for (int tap = 0; tap < 3; ++tap) Tap(section + "/header");
    Wait(0.3);
    EXPECT_EQ(Find(section).size.y, 670);
    EXPECT_EQ(Find(section + "/header/arrow").scale.y, -1);
    EXPECT_TRUE(Active(section + "/item/#2"));
    EXPECT_EQ(Text(section + "/item/#1/progress/num"), "2/5");
    EXPECT_EQ(Text(section + "/item/#1/info/rate"), "+22%");

    Tap(kWindow + "/close");
    OpenWindow();
    // The window opens again on recruiting, not on the families where it was closed, and the
    // section is back to its folded height.
    EXPECT_TRUE(Active(kRecruit));
    EXPECT_EQ(Find(section).size.y, 184);
}

TEST_F(RecruitingTest, EveryonesTextsFitInEveryLanguage) {
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        EditSaves([&](DataAsset& game, CardsData& cards) {
            AfterTutorial(game, cards);
            game.setdata.language = static_cast<Language>(language);
            // Everyone in town fills every family's list, so each person's texts are laid out in
            // each language.
            AddPeople(game, 50);
        });
        Start();
        OpenWindow();
        EXPECT_EQ(FaultyTexts(), std::vector<std::string>{});
        Tap(kWindow + "/togglegroup/family");
        for (int family = 0; family < 5; ++family) {
            const std::string section = fmt::format("{}/#{}", kFamilies, family);
            // A section further down may be out of view, so it is scrolled to before the tap.
            ReachAndTap(section + "/header");
            Wait(0.3);
            for (int row = 0; row < Find(section + "/item").ChildCount(); row += 2) {
                Reach(fmt::format("{}/item/#{}", section, row));
                EXPECT_EQ(FaultyTexts(), std::vector<std::string>{});
            }
        }
    }
}

}  // namespace
}  // namespace Playtest
