#include "Play/Tutorial.h"

#include <fmt/core.h>

#include "Engine/Input/HitTest.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Text.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/GuideManager.h"
#include "Playtest/Inspect.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr double kGlanceSeconds = 0.25;
constexpr double kTutorialSeconds = 900, kLineSeconds = 20;

bool CanTap(const std::string& path) {
    const Node* node = SceneRoot().Find(path);
    return node && !TapObstacle(*node);
}

// What the frontmost hand at or under the node points at, if that can be tapped.
const Node* PointedAt(const Node& node) {
    if (!node.Active()) return nullptr;
    if (node.Find("finger")) {
        const std::optional<Vec2> point = ScreenCenter(node);
        const Hit hit = point ? HitTest(*point) : Hit{};
        // A hand in the world is out of sight behind a window.
        const bool seen = !hit.onScreen || node.IsUnder(SceneRoot().At("UIRoot"));
        return seen && hit.tapped && !TapObstacle(*hit.tapped) ? hit.tapped : nullptr;
    }
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        if (const Node* target = PointedAt(node.Child(i))) return target;
    }
    return nullptr;
}

bool IsAt(const std::string& step) {
    const auto& guide = Game::GuideManager::Inst();
    return guide.HasStarted() && (guide.IsAt(step) || !guide.fsm);
}

}  // namespace

void PlayTutorial(Driver& driver, const std::string& step) {
    const std::string closeList = "UIRoot/Bottom/MainGameUI(Clone)/SceneWindow/BG/close";
    for (double spent = 0; !IsAt(step); spent += kGlanceSeconds) {
        if (spent > kTutorialSeconds) {
            throw Failure(fmt::format("the tutorial is stuck in {} on the way to {}",
                                      Game::GuideManager::Inst().fsm->State().value_or("the intro"), step));
        }
        if (CanTap(kChat)) {
            driver.Tap(kChat);
        } else if (IsAt("step9")) {
            // Only coins are missing, and the hands now lead elsewhere.
            if (CanTap(closeList)) driver.Tap(closeList);
        } else if (const Node* target = PointedAt(SceneRoot())) {
            driver.Tap(target->Path());
        }
        if (!IsAt(step)) driver.Wait(kGlanceSeconds);
    }
}

std::string ReadLine(Driver& driver) {
    for (double spent = 0; !CanTap(kChat); spent += kGlanceSeconds) {
        if (spent > kLineSeconds) throw Failure("no line came");
        driver.Wait(kGlanceSeconds);
    }
    std::string line = driver.Find(kChat + "/chat").Get<Text>().text;
    driver.Tap(kChat);
    return line;
}

}  // namespace Playtest
