/*
 * Brings the game to a set of fixed views, counts the frames drawn there and puts it back
 * afterwards. Approach opens a window or scrolls the camera, and Leave undoes either by looking at
 * the state of the game, so it need not be told which sight was shown. A helper for the size of
 * the package on disk stands beside them.
 */
#include "Play/Sights.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Host/Desktop.h"
#include "Playtest/Inspect.h"

namespace Playtest {
namespace {

// Bounds both the wait for a free opener and the way back, so that neither can hang.
constexpr int kMostTries = 200;
constexpr float kRestingZ = -10;

constexpr Sight kSights[]{
    {"AtRest"},
    {"ZoomedOut", "", -5},
    {"ZoomedIn", "", 5},
    {"Buildings", "UIRoot/Bottom/MainGameUI(Clone)/Bottom/Scenes"},
    {"People", "UIRoot/Bottom/MainGameUI(Clone)/Bottom/People"},
    {"Bag", "UIRoot/Bottom/MainGameUI(Clone)/Bottom/Storage"},
    {"Achievements", "UIRoot/Bottom/MainGameUI(Clone)/Top/functions/achievement"},
    {"Store", "UIRoot/Bottom/MainGameUI(Clone)/Top/functions/shop/store"},
    {"Billboard", "World/Island/Billboard/Canvas/Button"},
    {"Airship", "World/Island/ship/UI/tap"},
};

// Taps the first target whose path ends in /close and returns whether there was one, so that Leave
// can call it until the windows are gone.
bool CloseFrontWindow(Driver& driver) {
    const std::vector<std::string> targets = Targets();
    const auto cross = std::ranges::find_if(targets, [](const std::string& path) { return path.ends_with("/close"); });
    if (cross != targets.end()) driver.Tap(*cross);
    return cross != targets.end();
}

}  // namespace

std::span<const Sight> Sights() { return kSights; }

FrameStats Approach(Driver& driver, const Sight& sight, int frames) {
    // Sights without an opener are views of the islands themselves and go straight to the frames.
    if (!sight.opener.empty()) {
        driver.Reach(sight.opener);
        // Somebody may be walking past it.
        for (int i = 0; i < kMostTries && TapObstacle(driver.Find(sight.opener)); ++i) driver.Wait(1);
        driver.Frames(1);
        driver.Tap(sight.opener);
    }
    return driver.Frames(frames, [&] { Engine::Service<Engine::Input>().Scroll(sight.notches); });
}

void Leave(Driver& driver) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        // How far the camera is from rest, with the sign the wheel needs: at z -13 this is 3,
        // which moves it forward to -10.
        const float offRest = kRestingZ - Engine::Camera::Main()->GetNode().Position().z;
        // Windows come first, and the camera is looked at once no cross is left. Each pass does
        // one thing and then checks again.
        if (CloseFrontWindow(driver)) {
            driver.Wait(1);
        } else if (std::abs(offRest) > 0.5f) {
            driver.Wheel(offRest);
        } else {
            return;
        }
    }
    throw Failure("the islands do not come back into view");
}

size_t PackageBytes() {
    size_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Host::FindPackage())) {
        // Folders are listed as well but have no size to add.
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return bytes;
}

}  // namespace Playtest
