// The showroom's camera, which the player can turn a little by dragging the room.
#pragma once

#include "Engine/Input/PointerHandler.h"
#include "Engine/Scene/Node.h"

namespace Engine {
class Camera;
}

namespace Game {

class RoomCamera : public Engine::Behaviour {
public:
    void Load(Engine::Settings& settings) override;

    void PointerDown() { CanMove = true; }
    void PointerUp();

private:
    void Start() override;
    void Update() override;
    void Turn(Engine::Vec2 point);

    float roateSpeed = 1;  // degrees for each world unit of drag
    bool useMouse = true;
    bool CanMove = false;
    Engine::Handle<Engine::Camera> m_Camera;
    Engine::Vec2 lastSingleTouchPosition;
};

// What lies behind everything else in the room, and tells the camera named by `camera` when it is held.
class RoomDragArea : public Engine::Behaviour, public Engine::PointerHandler, public Engine::DragHandler {
public:
    void Load(Engine::Settings& settings) override;
    void OnPointerDown(const Engine::PointerEvent&) override { camera_->PointerDown(); }
    void OnPointerUp(const Engine::PointerEvent&) override { camera_->PointerUp(); }
    // A press ends when it turns into a drag, so the drag takes it up.
    void OnBeginDrag(const Engine::PointerEvent&) override { camera_->PointerDown(); }
    void OnEndDrag(const Engine::PointerEvent&) override { camera_->PointerUp(); }

private:
    Engine::Handle<RoomCamera> camera_;
};

}  // namespace Game
