#include "Host/Native/NativeStandIn.h"

#include <gmock/gmock.h>

#include "Engine/Input/HitTest.h"
#include "Engine/Input/Input.h"
#include "Game/Data/AppSettings.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/NativeBridge.h"
#include "Game/PackageTest.h"
#include "Game/Registration.h"

namespace Host {
namespace {

using Engine::SceneRoot;
using Game::NativeBridge;
using testing::ElementsAre;
using testing::IsEmpty;

// One list for both callbacks, with a prefix for the kind, lets a test check kind, order and
// number at once, including that nothing else arrived.
struct World : Engine::Behaviour, Game::NativeReceiver {
    void AdCallback(const std::string& placement) override { results.push_back("ad " + placement); }
    void payCallBack(const std::string& product) override { results.push_back("paid " + product); }

    std::vector<std::string> results;
};

class NativeStandInTest : public Game::PackageTest {
protected:
    NativeStandInTest() : world(SceneRoot().AddChild("World").Add<World>()) {
        platform.native = &native;
        Game::Register();
        Make(R"({"name": "Hud", "Canvas": {"order": 10}, "children": [{"name": "all", "stretch": 0, "Button": {}}]})");
    }

    // Press and release fall in separate frames. The half second before them counts towards a
    // running advertisement's three seconds.
    void Tap(const char* path) {
        Wait(0.5f);
        const Engine::Vec2 point = Engine::ScreenCenter(SceneRoot().At(path)).value();
        Engine::Service<Engine::Input>().Press(0, point);
        Frames(1);
        Engine::Service<Engine::Input>().Release(0, point);
        Frames(1);
    }

    // Relies on the Hud's button: without it nothing could be tapped at this point, and the game
    // would seem covered all the time.
    static bool GameIsCovered() { return Engine::HitTest({5, 5}).tapped == nullptr; }

    NativeStandIn native;
    World& world;
};

TEST_F(NativeStandInTest, AnAdvertisementCoversTheGameAndPaysOnceAfterThreeSeconds) {
    EXPECT_EQ(NativeBridge::Call("AdReady", {"Ad1"}), "true");
    NativeBridge::RequestAd("Ad1", {});
    Wait(2.9f);
    EXPECT_TRUE(GameIsCovered());
    EXPECT_THAT(world.results, IsEmpty());
    Wait(0.2f);
    EXPECT_FALSE(GameIsCovered());
    // Longer than another whole advertisement, so a second payout would show.
    Wait(4);
    EXPECT_THAT(world.results, ElementsAre("ad Ad1"));
}

TEST_F(NativeStandInTest, AnAdvertisementThatIsClosedEarlyPaysNothingAndTheNextStartsAfresh) {
    NativeBridge::RequestAd("Ad1", {});
    Tap("Native/Ad/close");
    EXPECT_FALSE(GameIsCovered());
    // Runs past the moment at which the closed advertisement would have paid. Time carried over
    // from it would also make Ad2 pay within the next 2.9 seconds.
    Wait(4);
    NativeBridge::RequestAd("Ad2", {});
    Wait(2.9f);
    EXPECT_THAT(world.results, IsEmpty());
    Wait(0.2f);
    EXPECT_THAT(world.results, ElementsAre("ad Ad2"));
}

TEST_F(NativeStandInTest, APaymentWaitsAndIsGrantedOnlyOnConfirm) {
    NativeBridge::RequestPayment("package1", 300);
    // Well beyond an advertisement's three seconds: a payment does not settle by itself.
    Wait(10);
    EXPECT_TRUE(GameIsCovered());
    Tap("Native/Pay/cancel");
    EXPECT_FALSE(GameIsCovered());
    NativeBridge::RequestPayment("diamond_1", 120);
    Tap("Native/Pay/confirm");
    EXPECT_FALSE(GameIsCovered());
    EXPECT_THAT(world.results, ElementsAre("paid diamond_1"));
}

TEST_F(NativeStandInTest, TheLogIsBoundedKeepsTheNewestAndHidesTheKey) {
    const std::string file = NativeStandIn::kLogFileName;
    Game::AnalysicManager& analytics = Game::AnalysicManager::Inst();
    analytics.Init();
    EXPECT_THAT(TextOf(file), testing::HasSubstr("StartAnalytics"));
    EXPECT_THAT(TextOf(file), testing::Not(testing::HasSubstr(Game::AppSettings::Instance().analytics.appKey)));

    // The counter is the last of five arguments and sits at index 5 of a logged call, so finding
    // 6000 there proves that the newest call was kept.
    for (int i = 0; i <= 6000; ++i) analytics.Event_FireBase(std::string(100, 'p'), "key", "", 0, i);
    const Engine::Value::Array calls = native.TakeCalls();
    ASSERT_EQ(calls.size(), CallLog::kMostCallsKept);
    EXPECT_EQ(calls.back()[5].AsInt(), 6000);
    EXPECT_THAT(native.TakeCalls(), IsEmpty());
    EXPECT_THAT(TextOf(file), testing::EndsWith(calls.back().Dump() + "\n"));
    // The bound holds for the current file and the ".old" one together, with 400 bytes to spare.
    EXPECT_LT(TextOf(file).size() + TextOf(file + ".old").size(), 2 * CallLog::kMostFileBytes + 400);
}

}  // namespace
}  // namespace Host
