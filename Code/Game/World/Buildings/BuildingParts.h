// The parts of a building, by child position in Content/Pieces/World/Building.yaml.
#pragma once

#include "Engine/Scene/Node.h"

namespace Game::BuildingPart {

inline constexpr Engine::ChildPath kPanel{0, 0};
inline constexpr Engine::ChildPath kProgressGroup{0, 0, 0};
inline constexpr Engine::ChildPath kProgressBar{0, 0, 0, 0};
inline constexpr Engine::ChildPath kRateLabel{0, 0, 0, 2};
inline constexpr Engine::ChildPath kSpeedBadge{0, 0, 0, 3};
inline constexpr Engine::ChildPath kCoinButton{0, 0, 1};
inline constexpr Engine::ChildPath kUnlockButton{0, 1};
inline constexpr Engine::ChildPath kUnlockHighlight{0, 1, 0};
// The "+n" of a collected item. The first building has the tutorial's bubble in that place.
inline constexpr Engine::ChildPath kGain{0, 2};
inline constexpr Engine::ChildPath kFirstBuildingGain{0, 4};
inline constexpr Engine::ChildPath kCoinHint{0, 2, 0};
// Points at the first building's collectible, and at the second building's unlock button.
inline constexpr Engine::ChildPath kHint{0, 3};
inline constexpr Engine::ChildPath kCover{1};
inline constexpr Engine::ChildPath kVisuals{2};
inline constexpr Engine::ChildPath kStarDressing{3};
inline constexpr Engine::ChildPath kBurst{4};
inline constexpr Engine::ChildPath kSparks{5};
inline constexpr Engine::ChildPath kCollect{6};
inline constexpr Engine::ChildPath kCollectPoint{6, 0};

}  // namespace Game::BuildingPart
