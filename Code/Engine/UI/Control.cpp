#include "Engine/UI/Control.h"

#include "Engine/Scene/Settings.h"

namespace Engine {

void Control::Load(Settings& settings) {
    sinks_ = !IsBackdrop();
    settings.Read("sinks", sinks_);
    settings.Read("interactable", interactable);
}

void Control::OnPointerDown(const PointerEvent&) { GetNode().sunk = sinks_ && interactable; }

void Control::OnPointerClick(const PointerEvent&) {
    if (interactable) Tapped();
}

bool Control::IsBackdrop() const { return GetNode().anchorMax - GetNode().anchorMin == Vec2{1, 1}; }

void Control::Rise() { GetNode().sunk = false; }

}  // namespace Engine
