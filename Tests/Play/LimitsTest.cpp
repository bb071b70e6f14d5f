/*
 * Starts the game on the late save, goes to each sight in turn and holds the frame statistics
 * found there to the ceilings in Limits.h; the package's size is checked without starting the
 * game.
 */
#include "Play/Limits.h"

#include "Play/PlayTest.h"
#include "Play/Sights.h"

namespace Playtest {
namespace {

using LimitsTest = PlayTest;

TEST_F(LimitsTest, TheLateSaveKeepsToItsDrawCallsAndTextures) {
    EditSaves(LateGame);
    Start();
    for (const Sight& sight : Sights()) {
        const FrameStats frames = Approach(GetDriver(), sight);
        EXPECT_LE(frames.drawCalls, kMostDrawCalls) << sight.name;
        EXPECT_LE(frames.textureBytes, kMostTextureBytes) << sight.name;
        Shot(std::string("sight-") + sight.name);
        Leave(GetDriver());
    }
}

TEST_F(LimitsTest, ThePackageIsSmallEnough) { EXPECT_LE(PackageBytes(), kMostPackageBytes); }

}  // namespace
}  // namespace Playtest
