/*
 * Moves and scales a panel by touch, in two stages. Drag and Pinch change only the targets, tarPos
 * and tarScale, and Follow eases the panel towards them in every frame. Since Follow runs before
 * the touches are read, the panel glides on after the fingers have left.
 */
#include "Game/UI/Screens/FingerCtrl.h"

#include <algorithm>
#include <utility>

#include "Engine/Input/Input.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Settings.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float kSmallestScale = 0.2f;
constexpr float kLargestScale = 10;

}  // namespace

void FingerCtrl::Load(Settings& settings) {
    settings.Read("speed", speed);
    settings.Read("scaleSp", scaleSp);
    settings.Read("tarRect", tarRect);
}

void FingerCtrl::Start() {
    if (!tarRect) tarRect = GetNode();
    // The target starts where the panel is, so the first frames do not pull it away.
    tarPos = tarRect->offset.XY();
}

void FingerCtrl::Update() {
    Follow();
    const Input& input = Service<Input>();
    const std::vector<Touch>& touches = input.Touches();
    if (touches.empty()) {
        IsMove = false;
        return;
    }
    Drag(touches, input.MousePosition());
    if (touches.size() > 1) Pinch(touches[0], touches[1]);
}

void FingerCtrl::Follow() const {
    Node& panel = *tarRect;
    // At speed 10, a frame of 0.02 seconds covers 0.2 of the remaining way. The clamp keeps a long
    // frame from overshooting: 0.2 seconds would give 2 and is cut to 1.
    panel.offset = Lerp(panel.offset, WithZ(tarPos, panel.offset.z), Clamp01(DeltaTime() * speed));
    panel.scale = Lerp(panel.scale, Vec2{tarScale, tarScale}, Clamp01(DeltaTime() * scaleSp));
}

void FingerCtrl::Drag(const std::vector<Touch>& touches, Vec2 pointer) {
    // The first frame of a drag stores the gap between pointer and target, so the panel does not
    // jump to the finger. With the pointer at 300 and the target at 100 the gap is 200, and a move
    // to 310 puts the target at 110.
    if (!std::exchange(IsMove, true)) offPos = pointer - tarPos;

    // When one of several fingers comes or goes, the drag is measured anew from the middle of those that are down.
    bool changed = false;
    Vec2 sum;
    float down = 0;
    for (const Touch& touch : touches) {
        changed = changed || touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended;
        // A lifted finger counts as a change but not towards the middle.
        if (touch.phase == TouchPhase::Ended) continue;
        sum += touch.position;
        ++down;
    }
    // If all fingers lift in the same frame, down is 0 and the division is skipped.
    if (touches.size() > 1 && changed && down > 0) offPos = sum / down - tarPos;
    tarPos = pointer - offPos;
}

void FingerCtrl::Pinch(const Touch& first, const Touch& second) {
    if (first.phase != TouchPhase::Moved || second.phase != TouchPhase::Moved) return;
    DoubleTouchCurrDis = Length(first.position - second.position);
    if (!std::exchange(IsZoom, true)) DoubleTouchLastDis = DoubleTouchCurrDis;
    const float growth = (DoubleTouchCurrDis - DoubleTouchLastDis) * DeltaTime();
    tarScale = std::clamp(tarScale + growth, kSmallestScale, kLargestScale);
    DoubleTouchLastDis = DoubleTouchCurrDis;
}

}  // namespace Game
