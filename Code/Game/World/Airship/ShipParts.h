// The parts of "World/Island/ship" that are used beyond ShipController, by child position.
#pragma once

#include "Engine/Scene/Node.h"

namespace Game::ShipPart {

inline constexpr Engine::ChildPath kTapButton{1, 0};
// The second kind of airship shows one or the other.
inline constexpr Engine::ChildPath kDockedMark{1, 0, 0};
inline constexpr Engine::ChildPath kRewardMark{1, 0, 1};
inline constexpr int kTraveller = 2;

}  // namespace Game::ShipPart
