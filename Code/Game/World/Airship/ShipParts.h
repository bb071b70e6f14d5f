// The parts of "World/Island/ship" that several files use, by child position.
#pragma once

#include "Engine/Scene/Node.h"

namespace Game::ShipPart {

inline constexpr Engine::ChildPath kTapButton{1, 0};
// The second kind of airship shows one or the other.
inline constexpr Engine::ChildPath kDockedMark{1, 0, 0};
inline constexpr Engine::ChildPath kRewardMark{1, 0, 1};
inline constexpr Engine::ChildPath kGuideHint{1, 2};
inline constexpr Engine::ChildPath kFirstPatchButton{1, 3};
inline constexpr Engine::ChildPath kSecondPatchButton{1, 4};
inline constexpr Engine::ChildPath kRepairPanel{1, 5};
inline constexpr int kTraveller = 2;

}  // namespace Game::ShipPart
