// The player's hold on the island camera: drags pan it, pinches and the wheel zoom it, it glides on when let go and
// drifts back from the edges. The game also moves it on scripted paths. Gliding and drifting count in frames.
#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class Camera;
struct Touch;
}  // namespace Engine

namespace Game {

// Widens the view on a taller screen, which then sees more above and below and not less at the sides.
void FitScreen(Engine::Camera& camera);

class CameraFeet : public Engine::Behaviour {
public:
    void Load(Engine::Settings& settings) override;

    void SetUIopen(bool open) { UIOpen = open; }
    // A later move takes the camera over from an earlier one, whose callback still runs when its time is up.
    void CameraMotion(Engine::Vec3 target, float seconds, Engine::Action callback = {});

    bool UIOpen = true;   // a window is open, so input is ignored
    bool Motion = false;  // the game is moving the camera

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void FollowFinger(const Engine::Touch& touch);
    void FollowFingers(const std::vector<Engine::Touch>& touches);
    void FollowMouse();
    bool PressMovesCamera() const;
    void MoveCamera(Engine::Vec2 point);
    void ScaleCamera(Engine::Vec2 first, Engine::Vec2 second);
    void Zoom(float forward);
    bool IsBetweenReports() const;
    bool HoldsTheGround() const;
    void ApplyTarget();
    void Glide();
    void Lamp();
    void Place(Engine::Vec3 position);

    float distance = 0;  // how far to back away in this frame
    float maxDistance = 1;
    float minDistance = -1;
    float scaleFactor = 1;
    float MoveFactor = 1;  // how far the ground follows the finger: 1 keeps it under the finger
    float groundZ = 0;     // the depth of the islands' ground
    Engine::Vec2 oldPosition1, oldPosition2;
    Engine::Vec2 lastSingleTouchPosition;  // where the pan is measured from
    Engine::Vec3 m_CameraOffset;           // where the camera is to be
    Engine::Vec3 Speed;                    // of the glide, per frame
    Engine::Handle<Engine::Camera> m_Camera;
    bool useMouse = true;
    bool isspeed = false;  // the camera may glide in this frame
    bool m_IsSingleFinger = false;
    int latestMove_ = 0;
    long lastInputFrame_ = 0;  // in which the player last moved the camera
};

}  // namespace Game
