/*
 * Runs the loading routine on a splash node until the main scene has taken its place.
 */
#include "Game/Managers/Loading.h"

#include <gmock/gmock.h>

#include "Game/PackageTest.h"
#include "Game/Registration.h"

namespace Game {
namespace {

using LoadingTest = PackageTest;

TEST_F(LoadingTest, TheMainSceneTakesOverOnceItIsReady) {
    Register();
    const Engine::Handle<Loading> loading = Engine::SceneRoot().AddChild("Splash").Add<Loading>();
    Engine::StartRoutine(loading, loading->LoadScene());
    // The handle turns false when the behaviour is gone, which ends the wait early; ten frames are
    // the limit.
    for (int frame = 0; frame < 10 && loading; ++frame) Frames(1);
    EXPECT_FALSE(loading);
    EXPECT_NE(Engine::SceneRoot().Find("World"), nullptr);
    EXPECT_THAT(lines, testing::Contains("0.9").Times(2));
}

}  // namespace
}  // namespace Game
