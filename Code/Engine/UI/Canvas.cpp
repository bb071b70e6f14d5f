#include "Engine/UI/Canvas.h"

#include <algorithm>

#include "Engine/Platform/Platform.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Settings.h"

namespace Engine {

float Canvas::ScreenScale() {
    const Vec2 pixels = GetPlatform().screenSize;
    return std::min(pixels.x / kReferenceSize.x, pixels.y / kReferenceSize.y);
}

void Canvas::Load(Settings& settings) {
    bool world = false;
    settings.Read("world", world);
    screen = !world;
    order = world ? kWorldOrder : 0;
    settings.Read("order", order);
    Arrange();
}

void Canvas::Update() { screen ? Arrange() : Surface::Update(); }

void Canvas::Arrange() {
    const float scale = ScreenScale();
    if (!screen || scale <= 0) return;
    Node& node = GetNode();
    const auto toParent = node.Parent()->ToWorld().Inverse();
    if (!toParent) return;
    const Vec2 pixels = GetPlatform().screenSize;
    node.anchorMin = node.anchorMax = node.pivot = {0.5f, 0.5f};
    node.size = pixels / scale;
    node.scale = Vec2{Length(toParent->x), Length(toParent->y)} * scale;
    node.SetLocalPosition(toParent->Point(WithZ(pixels / 2, 0)));
}

}  // namespace Engine
