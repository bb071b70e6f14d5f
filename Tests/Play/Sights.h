// A tour of the late save, by taps, through what is heaviest to draw: the islands far and near, and the full windows.
#pragma once

#include <span>
#include <string_view>

#include "Playtest/Driver.h"

namespace Playtest {

struct Sight {
    const char* name;
    std::string_view opener;  // of a window; empty for the islands alone
    float notches = 0;        // of the wheel, in each frame
};

std::span<const Sight> Sights();

// From the islands at rest. Every frame of the zoom or of the window's opening is drawn; the figures are of those.
FrameStats Approach(Driver& driver, const Sight& sight, int frames = 40);
// Closes all windows and brings the camera back to its resting distance.
void Leave(Driver& driver);

size_t PackageBytes();

}  // namespace Playtest
