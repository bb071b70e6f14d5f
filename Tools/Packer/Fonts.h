// The system's fonts, cut down to the characters that the game shows.
#pragma once

#include "Packer/Job.h"

namespace Packer {

// Runs after the steps that make texts and templates, whose characters it keeps.
void PackFonts(Job& job);

}  // namespace Packer
