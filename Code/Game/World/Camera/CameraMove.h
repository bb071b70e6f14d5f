// Shrinks its node as the island camera comes closer, so that what floats over the world keeps a handy size on screen.
#pragma once

#include "Engine/Scene/Node.h"

namespace Game {

class CameraMove : public Engine::Behaviour {
public:
    // The share of its own size that a node has with the camera at that depth.
    static float FactorAt(float z);

private:
    void Start() override;
    void LateUpdate() override;

    Engine::Handle<Engine::Node> m_Camera;
    float x = 1, y = 1;  // the scale it started with
};

}  // namespace Game
