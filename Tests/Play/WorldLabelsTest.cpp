#include <fmt/core.h>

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

}  // namespace
}  // namespace Playtest
