/*
 * Checks GameManager's time stamps, island setup, income and review request, and what the game
 * asks of the native side for analytics, advertisements and payments. The fixture plays that
 * native side itself: it records each call in `calls` and replies with the text in `answer`. A
 * test therefore sets `answer`, runs game code and compares the recorded calls in order.
 */
#include <gmock/gmock.h>

#include "Engine/Platform/Native.h"
#include "Game/Data/AppSettings.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/NativeBridge.h"
#include "Game/PackageTest.h"

namespace Game {
namespace {

using testing::Contains;
using testing::ElementsAre;

class ServicesTest : public PackageTest, Engine::Native {
protected:
    ServicesTest() { platform.native = this; }

    std::string Call(std::string_view method, const Engine::Value::Array& arguments) override {
        // The arguments are dumped as an array even when there are none, so a call reads
        // `RequestReview[]` or `AdReady["Ad3"]`.
        calls.push_back(std::string(method) + Engine::Value(arguments).Dump());
        return answer;
    }

    std::vector<std::string> calls;
    std::string answer = "ok";
};

TEST_F(ServicesTest, StampsRoundToTheNearestUnitAndHalvesToEven) {
    // 2.5 goes down to 2 and 3.5 goes up to 4, which rounding halves upwards would not give.
    // Milliseconds are taken from the unrounded time, so 2.5 gives 2500.
    for (const auto& [now, seconds, milliseconds] : {std::tuple{0.6, 1, 600}, {2.5, 2, 2500}, {3.5, 4, 3500}}) {
        platform.wallClock = [time = now] { return time; };
        EXPECT_EQ(GameManager::GetStamp(true), seconds);
        EXPECT_EQ(GameManager::GetStamp(false), milliseconds);
    }
}

TEST_F(ServicesTest, SetIslandBindsTheWorldAndCountsWhatIsUnlocked) {
    for (const auto& [rewardIndex, islands] : {std::pair{2, 1}, {3, 2}}) {
        Restart();
        Engine::Node& world = Engine::SceneRoot().AddChild("World");
        for (const char* name : {"Island", "Scenes", "Detail", "Man", "Insect"}) world.AddChild(name);
        DataAsset::Instance().RewardIndex = rewardIndex;
        DataAsset::Instance().LScenes.clear();
        // Two buildings are on island 1, one is on island 2 and none on island 3, hence the counts
        // 2, 1 and 0. The one on island 9 adds to none of them.
        for (const int island : {1, 1, 2, 9}) {
            DataAsset::Instance().LScenes.push_back({.islandid = island, .coin = {1}, .h_cost = {1}, .m_cost = {1}});
        }
        DataAsset::Instance().SecCoin = {1};
        GameManager& game = GameManager::Inst();
        game.SetIsland(world);
        EXPECT_EQ(game.Man->name, "Man");
        EXPECT_EQ(game.islandnum, islands);
        EXPECT_EQ(std::tie(game.Island1num, game.Island2num, game.Island3num), std::tuple(2, 1, 0));
    }
}

TEST_F(ServicesTest, TheIncomeIsTheSumOfTheBuildingsRates) {
    DataAsset& data = DataAsset::Instance();
    // This old value must be replaced, not added to: 500 / 2 is 250 at level 0, and 5 / 4 is 1.25
    // at level 1, which together make 1.5 at level 1.
    data.SecCoin = {5, 7};
    data.LScenes = {{.time = 2, .coin = {500, 0}}, {.time = 4, .coin = {5, 1}}};
    GameManager::Inst().SetSecCoin();
    EXPECT_EQ(data.SecCoin, (CoinType{1.5, 1}));
}

TEST_F(ServicesTest, TheReviewIsLaunchedOnlyWhenItsRequestSucceeds) {
    // Starts the routine runner; the review's outcome is only looked for some frames after the
    // request.
    Launch();
    GameManager::Inst().OpenReview();
    Frames(3);
    EXPECT_THAT(lines, Contains("open review over !"));
    // The second request now fails, so `calls` ends with RequestReview and has no second
    // LaunchReview.
    answer = "busy";
    GameManager::Inst().OpenReview();
    Frames(3);
    EXPECT_THAT(lines, Contains("requestFlowOperation:busy"));
    EXPECT_THAT(calls, ElementsAre("RequestReview[]", "LaunchReview[]", "RequestReview[]"));
}

TEST_F(ServicesTest, UnmetDependenciesAreLoggedAndReportingGoesOn) {
    answer = "outdated";
    AnalysicManager::Inst().Init();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("outdated")));
    EXPECT_FALSE(AnalysicManager::Inst().app);
    EXPECT_THAT(calls.at(0), testing::MatchesRegex(R"(StartAnalytics\["[0-9a-f]{24}",".+"\])"));
    // Drops what Init sent, so that the event alone is compared. It still goes out although `app`
    // is false.
    calls.clear();
    AnalysicManager::Inst().Event_FireBase("page", "key", "3", 1, 2, "", "coin:8.00");
    EXPECT_THAT(calls, ElementsAre(R"(LogEvent["page","key","3",1,2,"","coin:8.00"])"));
}

TEST_F(ServicesTest, AdvertisementsAndPaymentsAreAskedForInTheNativeSidesTerms) {
    // The first check is answered with "ok", which does not count as ready, and logs event 9;
    // after "true" the second logs event 6.
    NativeBridge::CheckAd(AdPlacement::kStore);
    answer = "true";
    NativeBridge::CheckAd(AdPlacement::kStore);
    NativeBridge::RequestAd(AdPlacement::kEnergy, {AppSettings::Instance().tokens.adCompleted});
    NativeBridge::RequestPayment("package5", "package6", 4000);
    EXPECT_THAT(calls, ElementsAre(R"(AdReady["Ad3"])", "AddEventLog[9]", R"(AdReady["Ad3"])", "AddEventLog[6]",
                                   R"(AdClick["Ad_Energy"])", R"(AnalyticsEvent["tw9rmx"])",
                                   R"(AttributionEvent["tw9rmx"])", R"(pay["package5"])"));
    // Only the first package name went to the native side. The second name and the diamonds are
    // kept in GameManager.
    EXPECT_EQ(GameManager::Inst().GetStu(), "package6");
    EXPECT_EQ(GameManager::Inst().GetDiamondNum(), 4000);
}

}  // namespace
}  // namespace Game
