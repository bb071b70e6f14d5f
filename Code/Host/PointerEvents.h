// Passes the desktop's mouse, wheel and touch screen on to the engine's input.
#pragma once

union SDL_Event;

namespace Host {

class Window;

// Events of other kinds are ignored.
void FeedPointerEvent(const SDL_Event& event, const Window& window);

}  // namespace Host
