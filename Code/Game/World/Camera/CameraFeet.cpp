#include "Game/World/Camera/CameraFeet.h"

#include <algorithm>

#include "Engine/Input/Input.h"
#include "Engine/Input/Pointers.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Settings.h"
#include "Engine/Tween/Tween.h"

namespace Game {

using namespace Engine;

namespace {

constexpr Vec2 kReferenceScreen{720, 1280};
// Behind the camera the screen is mirrored, so the camera moves against the finger and the scene with it.
constexpr float kDragDepth = -1;
constexpr float kWheelAxisPerNotch = 0.1f;
constexpr long kLongestReportGap = 5;  // frames
// The camera never comes closer to the ground than its hard bound allows; this only keeps a stray scene value sane.
constexpr float kNearestGround = 0.5f;

constexpr Vec3 kHardMin{-24, -16, -25}, kHardMax{24, 16, 8};
constexpr float kCreep = 0.01f;
constexpr Vec3 kGlideMin{-20, kHardMin.y, kHardMin.z};
constexpr float kGlideDecay = 0.9f, kSlowestGlide = 0.005f;
constexpr Vec3 kSoftMax{22, 14, 5};
constexpr float kPullBack = 0.5f;

bool Same(Vec3 a, Vec3 b) { return Dot(a - b, a - b) < 1e-10f; }

float PulledBack(float value, float limit) {
    if (value < -limit) return value + kPullBack;
    return value > limit ? value - kPullBack : value;
}

}  // namespace

void CameraFeet::Load(Settings& settings) {
    settings.Read("maxDistance", maxDistance);
    settings.Read("minDistance", minDistance);
    settings.Read("scaleFactor", scaleFactor);
    settings.Read("MoveFactor", MoveFactor);
    settings.Read("groundZ", groundZ);
    settings.Read("useMouse", useMouse);
}

void CameraFeet::Start() {
    m_Camera = GetNode().Get<Camera>();
    FitScreen(*m_Camera);
    m_CameraOffset = GetNode().Position();
}

void FitScreen(Camera& camera) {
    const Vec2 screen = GetPlatform().screenSize;
    const auto height = static_cast<float>(RoundToInt(kReferenceScreen.x / screen.x * screen.y));
    camera.fieldOfView *= std::max(height, kReferenceScreen.y) / kReferenceScreen.y;
}

void CameraFeet::Update() {
    const Input& input = Service<Input>();
    const std::vector<Touch>& touches = input.Touches();
    if (touches.empty() && !input.MouseHeld()) {
        if (Speed == Vec3{}) Lamp();
        m_CameraOffset = GetNode().Position();
        distance = 0;
    }
    if (touches.size() == 1) FollowFinger(touches.front());
    if (touches.size() > 1) FollowFingers(touches);
    if (useMouse) FollowMouse();
}

void CameraFeet::FollowFinger(const Touch& touch) {
    if (touch.phase == TouchPhase::Began || !m_IsSingleFinger) lastSingleTouchPosition = touch.position;
    if (touch.phase == TouchPhase::Moved) MoveCamera(touch.position);
    m_IsSingleFinger = true;
}

void CameraFeet::FollowFingers(const std::vector<Touch>& touches) {
    Vec2 sum;
    float count = 0;
    bool fingersChanged = false;
    for (const Touch& touch : touches) {
        fingersChanged |= touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended;
        if (touch.phase == TouchPhase::Ended) continue;
        sum += touch.position;
        ++count;
    }
    if (count > 0) {
        if (fingersChanged) lastSingleTouchPosition = sum / count;
        MoveCamera(sum / count);
    }

    if (m_IsSingleFinger || fingersChanged) {
        oldPosition1 = touches[0].position;
        oldPosition2 = touches[1].position;
    }
    ScaleCamera(touches[0].position, touches[1].position);
    m_IsSingleFinger = false;
}

void CameraFeet::FollowMouse() {
    const Input& input = Service<Input>();
    if (!UIOpen && !Service<Pointers>().WheelIsOnScreenWidget()) Zoom(input.Wheel() * kWheelAxisPerNotch * scaleFactor);
    if (input.MouseDown()) lastSingleTouchPosition = input.MousePosition();
    if (input.MouseHeld()) MoveCamera(input.MousePosition());
}

// Fingers are followed even while they move nothing, so that a window which closes under them causes no jump.
bool CameraFeet::PressMovesCamera() const { return !UIOpen && !Service<Pointers>().PressIsOnScreenWidget(); }

// The shift one unit behind the camera, scaled to the ground's distance, keeps the ground under the finger at every
// zoom and on every screen.
void CameraFeet::MoveCamera(Vec2 point) {
    if (PressMovesCamera()) {
        const Vec3 from = m_Camera->ScreenToWorld(WithZ(lastSingleTouchPosition, kDragDepth));
        const Vec3 to = m_Camera->ScreenToWorld(WithZ(point, kDragDepth));
        const float ground = std::max(groundZ - GetNode().Position().z, kNearestGround);
        m_CameraOffset += WithZ((to - from).XY(), 0) * (ground * MoveFactor);
    }
    lastSingleTouchPosition = point;
}

void CameraFeet::ScaleCamera(Vec2 first, Vec2 second) {
    const float spread = Length(first - second) - Length(oldPosition1 - oldPosition2);
    if (PressMovesCamera()) Zoom(spread * scaleFactor * DeltaTime());
    oldPosition1 = first;
    oldPosition2 = second;
}

void CameraFeet::Zoom(float forward) { distance = std::clamp(distance - forward, minDistance, maxDistance); }

void CameraFeet::LateUpdate() {
    isspeed = true;
    if (!UIOpen && !Motion && (distance != 0 || !Same(m_CameraOffset, GetNode().Position()))) ApplyTarget();
    if (isspeed && Speed != Vec3{} && !IsBetweenReports()) {
        if (HoldsTheGround()) {
            Speed = {};
        } else {
            Glide();
        }
    }
}

// A finger or the mouse that rests on the world holds the ground under it: the camera glides only once let go, and
// not at all when it was held still first.
bool CameraFeet::HoldsTheGround() const {
    const Input& input = Service<Input>();
    return (input.MouseHeld() || !input.Touches().empty()) && PressMovesCamera();
}

// A slow pointer, or one on a slow machine, is not reported in every frame. Gliding through those gaps would carry the
// scene far ahead of it.
bool CameraFeet::IsBetweenReports() const {
    const Input& input = Service<Input>();
    const bool held = input.MouseHeld() || !input.Touches().empty();
    return held && Runtime::Current().Frame() - lastInputFrame_ <= kLongestReportGap;
}

// Against a bound the camera does not stop dead: it creeps on while the player pushes.
void CameraFeet::ApplyTarget() {
    const Vec3 current = GetNode().Position();
    const Vec3 wanted = m_CameraOffset - m_Camera->Forward() * distance;
    Vec3 target = wanted;
    if (target.z > kHardMax.z) target.z = current.z + kCreep;
    if (target.z < kHardMin.z) target.z = kHardMin.z;
    if (target.x > kHardMax.x) target.x = current.x + kCreep;
    if (target.x < kHardMin.x) target.x = current.x - kCreep;
    if (target.y > kHardMax.y) target.y = current.y + kCreep;
    if (target.y < kHardMin.y) target.y = current.y - kCreep;

    const long frame = Runtime::Current().Frame();
    const long framesTaken = IsBetweenReports() ? frame - lastInputFrame_ : 1;
    lastInputFrame_ = frame;
    Speed = target == wanted ? (target - current) / static_cast<float>(framesTaken) : Vec3{};
    Place(target);
    distance = 0;
    isspeed = false;
}

void CameraFeet::Glide() {
    const Vec3 wanted = m_CameraOffset + Speed;
    const Vec3 target{std::clamp(wanted.x, kGlideMin.x, kHardMax.x), std::clamp(wanted.y, kGlideMin.y, kHardMax.y),
                      std::clamp(wanted.z, kGlideMin.z, kHardMax.z)};
    Place(target);
    Speed = Speed * kGlideDecay;
    if (target != wanted || Length(Speed) < kSlowestGlide) Speed = {};
}

// Draws the camera back inside the softer bounds.
void CameraFeet::Lamp() {
    Vec3 position = GetNode().Position();
    if (position.z > kSoftMax.z) position -= m_Camera->Forward() * kPullBack;
    Place({PulledBack(position.x, kSoftMax.x), PulledBack(position.y, kSoftMax.y), position.z});
}

void CameraFeet::Place(Vec3 position) {
    GetNode().SetPosition(position);
    m_CameraOffset = position;
}

void CameraFeet::CameraMotion(Vec3 target, float seconds, Action callback) {
    Motion = true;
    Speed = {};  // a glide would hold the camera back from its path
    const int move = ++latestMove_;
    const Vec3 start = GetNode().Position();
    const auto follow = [=, this](float share) {
        if (move == latestMove_) GetNode().SetPosition(Lerp(start, target, share));
    };
    TweenValue(this, 0, 1, Same(start, target) ? 0 : seconds, follow).OnComplete([=, this] {
        if (move == latestMove_) {
            Place(target);
            distance = 0;
            Motion = false;
        }
        if (callback) callback();
    });
}

}  // namespace Game
