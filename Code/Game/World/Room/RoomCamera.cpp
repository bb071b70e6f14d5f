/*
 * Turns a hold on the room into a small yaw of the camera. PointerDown opens the gate that Update
 * checks and PointerUp shuts it. In between, touch and mouse positions go to Turn, which adds the
 * distance dragged since the last stored position.
 */
#include "Game/World/Room/RoomCamera.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Settings.h"
#include "Game/World/Camera/CameraFeet.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float kDragDepth = -13;
constexpr float kWidestYaw = 3;

}  // namespace

void RoomCamera::Load(Settings& settings) {
    settings.Read("roateSpeed", roateSpeed);
    settings.Read("useMouse", useMouse);
}

void RoomCamera::Start() {
    m_Camera = GetNode().Get<Camera>();
    FitScreen(*m_Camera);
}

void RoomCamera::PointerUp() {
    CanMove = false;
    Log("Test");
}

void RoomCamera::Update() {
    if (!CanMove) return;
    const Input& input = Service<Input>();
    if (input.Touches().size() == 1) {
        const Touch& touch = input.Touches().front();
        if (touch.phase == TouchPhase::Began) lastSingleTouchPosition = touch.position;
        if (touch.phase == TouchPhase::Moved) Turn(touch.position);
    }
    if (useMouse && input.MouseDown()) lastSingleTouchPosition = input.MousePosition();
    if (useMouse && input.MouseHeld()) Turn(input.MousePosition());
}

// A turn that would go too far is refused whole.
void RoomCamera::Turn(Vec2 point) {
    // Both pixels are projected at the same depth and with the same yaw, so their difference is
    // the drag alone.
    const auto worldX = [this](Vec2 pixel) { return m_Camera->ScreenToWorld(WithZ(pixel, kDragDepth)).x; };
    const float yaw = GetNode().yaw + (worldX(point) - worldX(lastSingleTouchPosition)) * roateSpeed;
    // At a yaw of 2.8 a step of 0.3 would give 3.1, so the yaw stays at 2.8.
    if (std::abs(yaw) < kWidestYaw) GetNode().yaw = yaw;
    // Moves on even after a refused turn, so dragging back takes effect at once.
    lastSingleTouchPosition = point;
}

void RoomDragArea::Load(Settings& settings) { settings.Read("camera", camera_); }

}  // namespace Game
