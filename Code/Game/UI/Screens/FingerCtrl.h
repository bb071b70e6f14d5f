// Lets fingers drag a panel and pinch it larger or smaller; the panel follows smoothly.
// `FingerCtrl: {tarRect: panel, speed: 10, scaleSp: 10}`
#pragma once

#include <vector>

#include "Engine/Scene/Node.h"

namespace Engine {
struct Touch;
}

namespace Game {

class FingerCtrl : public Engine::Behaviour {
public:
    void Load(Engine::Settings& settings) override;

    // The share of the remaining way that the position and the scale make up in a second.
    float speed = 10;
    float scaleSp = 10;
    Engine::Handle<Engine::Node> tarRect;  // by default its own node

private:
    void Start() override;
    void Update() override;
    void Follow() const;
    void Drag(const std::vector<Engine::Touch>& touches, Engine::Vec2 pointer);
    void Pinch(const Engine::Touch& first, const Engine::Touch& second);

    Engine::Vec2 tarPos;
    Engine::Vec2 offPos;  // from tarPos to the pointer
    float tarScale = 1;
    float DoubleTouchCurrDis = 0;
    float DoubleTouchLastDis = 0;
    bool IsZoom = false;
    bool IsMove = false;
};

}  // namespace Game
