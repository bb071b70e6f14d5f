/*
 * Clamps a value to between 0 and 1 and passes it on to whichever of the fill image and the handle
 * is there.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Scene/Settings.h"
#include "Engine/UI/Image.h"

namespace Engine {

void Slider::Load(Settings& settings) {
    settings.Read("value", value_);
    settings.Read("handle", handle_);
    if (settings.Read("fill", fill_)) return;
    if (const Node* first = GetNode().Find("#0")) fill_ = first->TryGet<Image>();
    settings.Expect("fill", static_cast<bool>(fill_), "is needed when the first child has no image");
}

void Slider::SetValue(float value) {
    value_ = value > 0 ? Clamp01(value) : 0;  // which also catches a share of 0 / 0
    if (fill_) fill_->fillAmount = value_;
    // With both anchors equal, 0.25 puts the handle a quarter along its parent.
    if (handle_) handle_->anchorMin.x = handle_->anchorMax.x = value_;
}

}  // namespace Engine
