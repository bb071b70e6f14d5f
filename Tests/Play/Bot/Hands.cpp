/*
 * Turns scene paths into taps that take time. The taps go through TryTap, which turns a Failure
 * into false, and the methods differ in what follows: Press tries again and in the end throws,
 * while Catch and TapAgain just report it. Watch waits until neither camera motion, nor a window,
 * nor a chat holds the player up, and throws if that lasts too long.
 */
#include "Play/Bot/Hands.h"

#include "Engine/Scene/Scene.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/Camera/CameraFeet.h"
#include "Play/Tutorial.h"
#include "Playtest/Inspect.h"
#include "Playtest/Reach.h"

namespace Playtest::Bot {
namespace {

constexpr double kReactionSeconds = 0.6, kQuickTapSeconds = 0.15, kReadingSeconds = 2;
constexpr double kGlanceSeconds = 0.25, kPatienceSeconds = 8, kLongestShowSeconds = 30;

bool IsFree() {
    const Game::CameraFeet& camera = Game::GameManager::Inst().GetCamera();
    return !camera.Motion && !camera.UIOpen && !Game::GameManager::Inst().GetChatGuid() && Shows(kHud + "Bottom");
}

}  // namespace

bool Shows(std::string_view path) {
    const Engine::Node* node = Engine::SceneRoot().Find(path);
    return node && node->ActiveInHierarchy();
}

bool CanTap(std::string_view path) { return Shows(path) && !TapObstacle(Engine::SceneRoot().At(path)); }

bool Hands::TryTap(const std::string& path, double seconds) {
    try {
        driver.Tap(path);
    } catch (const Failure&) {
        return false;
    }
    driver.Wait(seconds);
    return true;
}

void Hands::Press(const std::string& path) {
    // Only the glances count towards the patience, so there are at most 8 / 0.25 = 32 tries,
    // however long Reach takes.
    for (double waited = 0; waited < kPatienceSeconds; waited += kGlanceSeconds) {
        if (TryTap(path, kReactionSeconds)) return;
        if (Shows(path) && TapObstacle(driver.Find(path)) == "off screen") driver.Reach(path);
        driver.Wait(kGlanceSeconds);
    }
    driver.Tap(path);  // to say why not
}

bool Hands::Catch(const std::string& path) {
    if (!Shows(path)) return false;
    // Steps pass while the view moves, so the thing may be gone by the time of the tap, which
    // therefore may fail.
    BringOnScreen(driver.Find(path), [this] { driver.Step(); });
    return TryTap(path, kReactionSeconds);
}

bool Hands::Open(const std::string& path, const std::string& window) { return Catch(path) && Shows(window); }

bool Hands::TapAgain(const std::string& path) { return TryTap(path, kQuickTapSeconds); }

void Hands::Watch() {
    for (double waited = 0; !IsFree(); waited += kGlanceSeconds) {
        // Reading time is not counted, so a long talk uses up only a glance per line.
        if (waited > kLongestShowSeconds) throw Failure("the HUD or the camera was not given back");
        if (CanTap(kChat)) {
            driver.Wait(kReadingSeconds);
            driver.Tap(kChat);
        }
        driver.Wait(kGlanceSeconds);
    }
}

}  // namespace Playtest::Bot
