/*
 * Turns SDL's mouse, wheel and finger events into presses, moves, releases and scrolls of the
 * engine's input, with positions converted by the window to the picture's pixels. The mouse uses
 * the one id Input::kMouse, and each finger event passes an id derived from its own finger.
 */
#include "Host/PointerEvents.h"

#include <SDL_events.h>

#include <limits>

#include "Engine/Input/Input.h"
#include "Engine/Runtime.h"
#include "Host/Window.h"

namespace Host {
namespace {

using Engine::Input;
using Engine::Vec2;

void FeedFinger(const SDL_TouchFingerEvent& finger, const Window& window, Input& input) {
    // A touch pad reports fingers too, but it is already moving the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids have 64 bits; the mask keeps the low 31, so the int is never negative.
    const auto id = static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
    // SDL gives a finger's place as a fraction of the window, so 0.5 across 800 points is 400, the
    // unit that ToPicture takes.
    const Vec2 at = window.ToPicture(Vec2{finger.x, finger.y} * window.SizeInPoints());
    if (finger.type == SDL_FINGERDOWN) input.Press(id, at);
    if (finger.type == SDL_FINGERMOTION) input.Move(id, at);
    if (finger.type == SDL_FINGERUP) input.Release(id, at);
}

}  // namespace

void FeedPointerEvent(const SDL_Event& event, const Window& window) {
    Input& input = Engine::Service<Input>();
    const auto at = [&](const auto& mouse) {
        return window.ToPicture({static_cast<float>(mouse.x), static_cast<float>(mouse.y)});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.Press(Input::kMouse, at(event.button));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.Release(Input::kMouse, at(event.button));
            break;
        case SDL_MOUSEMOTION: input.Move(Input::kMouse, at(event.motion)); break;
        case SDL_MOUSEWHEEL: input.Scroll(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: FeedFinger(event.tfinger, window, input); break;
        default: break;
    }
}

}  // namespace Host
