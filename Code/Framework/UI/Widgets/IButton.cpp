/*
 * Tints the image on a press, and on a click runs the listeners and restores the normal colour.
 */
#include "Framework/UI/Widgets/IButton.h"

#include "Engine/Scene/Settings.h"
#include "Engine/UI/Image.h"

namespace Framework {

void IComponentOnClick::Invoke() const {
    // Runs over a copy, so a listener may add or clear listeners.
    for (const Action& listener : std::vector(onclick)) listener();
}

void IButton::Load(Settings& settings) { settings.Read("OnClickColor", OnClickColor); }

void IButton::OnPointerDown(const PointerEvent& event) {
    startPos = event.position;
    Tint(OnClickColor);
}

void IButton::OnPointerClick(const PointerEvent& /*event*/) {
    onClick.Invoke();
    Tint(normalColor);
}

void IButton::Awake() { img = GetNode().TryGet<Image>(); }

void IButton::Tint(Color color) const {
    // A node without an image still clicks.
    if (img) img->color = color;
}

}  // namespace Framework
