// A button that tints the image on its node while it is pressed, and fires once for each tap.
#pragma once

#include <vector>

#include "Engine/Input/PointerHandler.h"
#include "Engine/Scene/Behaviour.h"
#include "Framework/Basics.h"

namespace Engine {
class Image;
}

namespace Framework {

class IComponentOnClick {
public:
    void AddListener(Action callback) { onclick.push_back(std::move(callback)); }
    void RemoveAllListeners() { onclick.clear(); }
    // The listeners present at the call run, in the order they were added.
    void Invoke() const;

private:
    std::vector<Action> onclick;
};

class IButton : public Behaviour, public PointerHandler {
public:
    static constexpr float kPressedGrey = 195.0f / 255;

    void Load(Settings& settings) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& /*event*/) override { Tint(normalColor); }

    Color normalColor{1, 1, 1, 1};
    Color OnClickColor{kPressedGrey, kPressedGrey, kPressedGrey, 1};
    IComponentOnClick onClick;
    Vec2 startPos;  // where the last press began

private:
    void Awake() override;
    void Tint(Color color) const;

    Handle<Image> img;
};

}  // namespace Framework
