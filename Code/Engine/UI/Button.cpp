#include "Engine/UI/Button.h"

#include "Engine/Scene/Settings.h"
#include "Engine/UI/Image.h"

namespace Engine {

const Button* Button::Greying(const Node& node) {
    const Button* button = node.FindAbove<Button>();
    return button && button->greys_ && !button->interactable ? button : nullptr;
}

void Button::Load(Settings& settings) {
    Control::Load(settings);
    ReadSprite(settings, "disabledSprite", disabledSprite);
    greys_ = disabledSprite || (GetNode().TryGet<Image>() && !IsBackdrop());
    settings.Read("greys", greys_);
}

}  // namespace Engine
