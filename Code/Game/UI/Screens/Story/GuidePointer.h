// A hint of the tutorial that stays on its control, wherever the screen's size or the camera puts that, and shows only
// while the control can be tapped. Template: `targets`, paths from the scene's root, of which the first that can be
// tapped is pointed at with the child of the same position (or the last child); `step`, the only step to show in.
#pragma once

#include <string>
#include <vector>

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class GuidePointer : public Engine::Behaviour {
public:
    void Load(Engine::Settings& settings) override;

private:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

    Engine::Routine Watch();
    void ChooseTarget();
    void ShowChild(int position);

    std::vector<std::string> targets_;
    std::string step_;
    Engine::Handle<Engine::Node> target_;
};

}  // namespace Game
