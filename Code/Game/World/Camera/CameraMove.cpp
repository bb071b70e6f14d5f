#include "Game/World/Camera/CameraMove.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"

namespace Game {
namespace {

constexpr float kFarthest = -25, kResting = -10, kHalfSize = 5, kVanished = 10;
// The depth over which the whole size would be gained behind the resting place, and lost in front of it.
constexpr float kFarRun = 25, kNearRun = 30;

}  // namespace

float CameraMove::FactorAt(float z) {
    z = std::max(z, kFarthest);
    if (z > kHalfSize) return std::max(1 - z / kVanished, 0.0f);
    return 1 - (z - kResting) / (z <= kResting ? kFarRun : kNearRun);
}

void CameraMove::Start() {
    m_Camera = Engine::SceneRoot().At("Main Camera");
    x = GetNode().scale.x;
    y = GetNode().scale.y;
}

void CameraMove::LateUpdate() { GetNode().scale = Engine::Vec2{x, y} * FactorAt(m_Camera->Position().z); }

}  // namespace Game
