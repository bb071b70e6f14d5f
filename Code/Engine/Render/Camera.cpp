/*
 * Maps points between the world and the screen through one focal length in pixels, and keeps the
 * enabled cameras in a shared list from which the current one is taken. OnEnable appends to that
 * list and Main prunes it from the back, so a camera that stops need not remove itself.
 */
#include "Engine/Render/Camera.h"

#include <cmath>
#include <vector>

#include "Engine/Platform/Platform.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Settings.h"

namespace Engine {
namespace {

constexpr std::array<Color, 3> kNightSky{{{0.02f, 0.02f, 0.16f}, {0.04f, 0.09f, 0.31f}, {0.20f, 0.18f, 0.45f}}};

struct Cameras {
    std::vector<Handle<Camera>> byEnabling;
};

// Doubling makes 0.5 the neutral tint: it gives the day colour, 0.25 the midpoint and 0 the night
// colour.
float Tint(float day, float night, float tint) { return Clamp01(Lerp(night, day, 2 * tint)); }

}  // namespace

Camera* Camera::Main() {
    auto& cameras = Service<Cameras>().byEnabling;
    while (!cameras.empty() && !(cameras.back() && cameras.back()->IsRunning())) cameras.pop_back();
    return cameras.empty() ? nullptr : cameras.back().Get();
}

void Camera::Load(Settings& settings) {
    settings.Read("fieldOfView", fieldOfView);
    settings.Read("sees", sees);
    settings.Read("skyTop", sky[0]);
    settings.Read("skyMiddle", sky[1]);
    settings.Read("skyBottom", sky[2]);
}

void Camera::OnEnable() { Service<Cameras>().byEnabling.emplace_back(this); }

float Camera::FocalPixels() const {
    return GetPlatform().screenSize.y / 2 / std::tan(fieldOfView / 2 * kRadiansPerDegree);
}

Vec3 Camera::Forward() const { return GetNode().ToWorld().z; }

Affine Camera::ToScreen() const {
    const float focal = FocalPixels();
    // The screen's centre sits in the z column, so it grows with depth and is back at half the
    // screen once WorldToScreen divides by z.
    const Affine lens{{focal, 0, 0}, {0, focal, 0}, WithZ(GetPlatform().screenSize / 2, 1), {}};
    return lens * GetNode().ToWorld().Inverse().value_or(Affine{});
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 point = ToScreen().Point(world);
    return point.z == 0 ? Vec3{} : WithZ(point.XY() / point.z, point.z);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const Vec2 aside = (screen.XY() - GetPlatform().screenSize / 2) / FocalPixels();
    // The point at depth 1 on the pixel's ray, scaled out to the wanted depth.
    return GetNode().ToWorld().Point(WithZ(aside, 1) * screen.z);
}

std::array<Color, 3> Camera::TintedSky() const {
    std::array<Color, 3> tinted;
    for (size_t i = 0; i < sky.size(); ++i) {
        tinted[i] = {Tint(sky[i].r, kNightSky[i].r, skyTint.r), Tint(sky[i].g, kNightSky[i].g, skyTint.g),
                     Tint(sky[i].b, kNightSky[i].b, skyTint.b)};
    }
    return tinted;
}

}  // namespace Engine
