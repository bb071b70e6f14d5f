// Cuts the widgets under its node, and the taps on them, to the node's rectangle.
#pragma once

#include "Engine/Render/Visual.h"

namespace Engine {

class Mask : public Clipper {};

}  // namespace Engine
