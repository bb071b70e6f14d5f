/*
 * Computes easing curves and looks them up by name. Beyond three plain curves, the enum runs in
 * threes of in, out and in-out, so Eased derives family and form by division and needs only the
 * "in" formula of each family.
 */
#include "Engine/Core/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Must follow the order of the enum, because ParseEase casts the index straight to Ease.
constexpr std::array<std::string_view, 21> kNames{
    "linear",    "step",       "smooth",    "inQuad",      "outQuad",   "inOutQuad",  "inCubic",
    "outCubic",  "inOutCubic", "inSine",    "outSine",     "inOutSine", "inBack",     "outBack",
    "inOutBack", "inBounce",   "outBounce", "inOutBounce", "inElastic", "outElastic", "inOutElastic"};
constexpr float kPi = std::numbers::pi_v<float>;

float Bounce(float t) {
    constexpr float kPull = 7.5625f, kSpan = 2.75f;
    // kPull is kSpan squared, so the first arc reaches exactly 1 at t = 1 / kSpan, where the next
    // begins.
    const auto arc = [t](float top, float height) { return kPull * (t - top / kSpan) * (t - top / kSpan) + height; };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    return t < 2.5f / kSpan ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The "in" form of each family, in the order of the enum; the other two forms mirror it.
float EaseIn(int family, float t) {
    constexpr float kOvershoot = 1.70158f;
    switch (family) {
        case 0: return t * t;
        case 1: return t * t * t;
        case 2: return 1 - std::cos(t * kPi / 2);
        case 3: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case 4: return 1 - Bounce(1 - t);
        default: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    // Pins both ends exactly; the elastic formula alone would give about -0.0005 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Step) return 0;
    if (ease == Ease::Smooth) return t * t * (3 - 2 * t);
    // OutBack is 10 places after InQuad: family 3, form 1, the mirrored overshoot curve.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad), family = index / 3;
    if (index % 3 == 0) return EaseIn(family, t);
    if (index % 3 == 1) return 1 - EaseIn(family, 1 - t);
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace Engine
