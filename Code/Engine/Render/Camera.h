// The eye on the world: it looks from its node along +z, turned by the node's yaw, in front of a sky.
// Screen points are pixels from the bottom left, with the depth along the viewing direction as their z.
#pragma once

#include <array>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Node.h"

namespace Engine {

class Camera : public Behaviour {
public:
    // The running camera that was enabled last, so that one which a room brings takes over while it exists; or null.
    static Camera* Main();

    float fieldOfView = 60;  // vertical, in degrees
    Handle<Node> sees;       // when set, only this part of the world is shown
    // At the top, in the middle and at the bottom of the screen.
    std::array<Color, 3> sky{{{0.486f, 0.784f, 0.933f}, {0.769f, 0.925f, 0.965f}, {0.992f, 0.941f, 0.835f}}};
    // Middle grey leaves the sky as it is; a darker tint lets the night show through.
    Color skyTint{0.5f, 0.5f, 0.5f, 0.5f};

    Vec3 Forward() const;
    Vec3 WorldToScreen(Vec3 world) const;
    // At a negative depth the point lies behind the camera, mirrored.
    Vec3 ScreenToWorld(Vec3 screen) const;
    // The world's map in the form that Projection holds.
    Affine ToScreen() const;
    std::array<Color, 3> TintedSky() const;

    void Load(Settings& settings) override;

protected:
    void OnEnable() override;

private:
    float FocalPixels() const;
};

}  // namespace Engine
