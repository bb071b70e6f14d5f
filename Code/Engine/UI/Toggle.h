// A switch, or one of the tabs of a ToggleGroup above it.
#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/UI/Control.h"

namespace Engine {

struct Sprite;

class Toggle : public Control {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return on_; }
    // Tells the listeners if that is a change. In a group, the toggle that was on goes off first.
    void SetOn(bool on);

    void Load(Settings& settings) override;

protected:
    void Awake() override { Show(); }

private:
    void Tapped() override;
    void Show();

    bool on_ = false;
    std::shared_ptr<const Sprite> onSprite_, offSprite_;
    Handle<Node> onNode_, offNode_;
};

// At most one of the toggles under its node is on, and a tap cannot switch that one off.
class ToggleGroup : public Behaviour {
public:
    // Active or not, in tree order; those of a group further down are left out.
    std::vector<Toggle*> Members() const;
};

}  // namespace Engine
