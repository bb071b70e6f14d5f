// The yardstick for a drawn frame: SDL's own renderer drawing 1,500 moving sprites over a full-screen picture.
#pragma once

#include "Engine/Core/Math.h"

namespace Playtest {

// The median time of a frame. No other window may be open.
double BareLoopMilliseconds(Engine::Vec2 screen, int frames);

}  // namespace Playtest
