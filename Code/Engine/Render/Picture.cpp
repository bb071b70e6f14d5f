/*
 * Reads a sprite and its paint from the settings and draws it at the node's origin, unscaled by
 * the node's own code.
 */
#include "Engine/Render/Picture.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Render/Painter.h"
#include "Engine/Scene/Settings.h"

namespace Engine {

void Picture::Load(Settings& settings) {
    if (std::string path; settings.Read("sprite", path)) {
        sprite = Resources::Load<Sprite>(path);
        settings.Expect("sprite", sprite != nullptr, "names a missing sprite");
    }
    settings.Read("color", color);
    settings.Read("additive", additive);
}

void Picture::Draw(Painter& painter) {
    // Without a sprite, whether unnamed or missing, nothing is drawn.
    if (sprite) painter.DrawSprite(*sprite, {}, {.color = color, .additive = additive});
}

}  // namespace Engine
