#include <fmt/core.h>

#include <algorithm>

#include "Engine/Input/HitTest.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/Shared/WorldLabels.h"
#include "Play/PlayTest.h"
#include "Play/Random/Invariants.h"

namespace Playtest {
namespace {

using namespace Engine;
using Game::WorldLabel;

struct Crowd {
    const char* name;
    Vec2 size;
    const char* reach;
    float notches;
    Vec2 drag;  // from the middle, in pixels from the top left
};

void PrintTo(const Crowd& crowd, std::ostream* out) { *out << crowd.name; }

class WorldLabelsTest : public PlayTest, public testing::WithParamInterface<Crowd> {
protected:
    // The labels on screen that are out, and those that have faded for want of room.
    std::pair<int, int> Count() {
        const Rect screen{{}, GetPlatform().screenSize};
        int shown = 0, hidden = 0;
        for (const WorldLabel* label : WorldLabel::All()) {
            const auto covered = label->Covered(*Camera::Main());
            if (!covered || !screen.Contains(covered->min) || !screen.Contains(covered->max)) continue;
            if (label->Shown() && label->GetNode().opacity == 1) ++shown;
            if (!label->Shown() && label->GetNode().opacity == 0) ++hidden;
        }
        return {shown, hidden};
    }
};

// The late save has eight bars on two islands, the piggy bank's and the insects' bubbles.
TEST_P(WorldLabelsTest, GiveWayToEachOtherAndToTheHudAndComeBackWithRoom) {
    const Crowd& crowd = GetParam();
    EditSaves(LateGame);
    options.size = crowd.size;
    Start();
    const Vec3 rest = Camera::Main()->GetNode().Position();
    const auto before = Count();
    EXPECT_GE(before.first, 3);

    Reach(crowd.reach);
    for (int turn = 0; turn < 2; ++turn) {
        GetDriver().Wheel(crowd.notches / 2);
        Wait(1);
    }
    const Vec2 middle = crowd.size / 2;
    if (crowd.drag != Vec2{}) GetDriver().Drag(middle, middle + crowd.drag, 0.5);
    Wait(2);
    EXPECT_NO_THROW(CheckInvariants(GetDriver()));
    EXPECT_GT(Count().second, 0) << "nothing had to give way";
    Shot(fmt::format("labels-{}", crowd.name));

    Game::GameManager::Inst().CameraMotion(rest, 0.5f, SceneRoot());
    Wait(2);
    EXPECT_EQ(Count(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Crowds, WorldLabelsTest,
    testing::Values(Crowd{"SecondIslandFromAfar", {720, 1280}, "World/Scenes/#5", -10, {}},
                    Crowd{"FirstIslandUnderTheCounters", {441, 784}, "World/Scenes/#1", 0, {0, -150}},
                    Crowd{"InsectIslandUnderTheButtons", {441, 784}, "World/Insect", 0, {0, 120}}),
    testing::PrintToStringParamName());

// On the smallest screen the bank's own body once kept its bar from coming back.
class PiggyBarTest : public PlayTest, public testing::WithParamInterface<Vec2> {};

TEST_P(PiggyBarTest, ShowsOverTheBank) {
    EditSaves(LateGame);
    options.size = GetParam();
    Start();
    Reach("World/Insect");
    Wait(2);
    const Node& bar = *SceneRoot().Find("World/insect_island(Clone)/piggy/Canvas/bar");
    EXPECT_TRUE(bar.Get<WorldLabel>().Shown());
    EXPECT_EQ(bar.opacity, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, PiggyBarTest, testing::Values(Vec2{441, 784}, Vec2{540, 960}, Vec2{720, 1280}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

// The lock of the next building, pushed up under the counters, gives way; a tap beside the counters, at its place, is
// not taken by it.
TEST_F(PlayTest, ALabelThatHasGivenWayTakesNoTap) {
    EditSaves(MiddleGame);
    options.size = {441, 784};
    Start();
    Wait(60);
    const char* path = "World/Scenes/building4/UI/unlock";
    Reach(path);
    Wait(1);
    const Node& lock = *SceneRoot().Find(path);
    ASSERT_TRUE(lock.Get<WorldLabel>().Shown());
    const auto free = [](Vec2 at) {
        return std::ranges::none_of(Game::LabelKeeper::HudPanels(), [&](const Rect& r) { return r.Contains(at); });
    };
    std::optional<Vec2> at;
    for (int step = 0; step < 60 && !at; ++step) {
        const Vec2 from = GetPlatform().screenSize * Vec2{0.2f, 0.6f};
        GetDriver().Drag(from, from - Vec2{0, 8}, 0.2);
        Wait(0.5);
        const auto center = ScreenCenter(lock);
        if (center && !lock.Get<WorldLabel>().Shown() && lock.opacity == 0 && free(*center)) at = center;
    }
    ASSERT_TRUE(at) << "the lock never gave way beside the HUD";
    const Hit hit = HitTest(*at);
    EXPECT_FALSE(hit.tapped && hit.tapped->IsUnder(lock)) << hit.tapped->Path();
    EXPECT_THROW(Tap(path), Failure);

    Reach(path);
    Wait(1);
    ASSERT_TRUE(lock.Get<WorldLabel>().Shown());
    EXPECT_NO_THROW(Tap(path));
}

}  // namespace
}  // namespace Playtest
