// The way to bring a reward creature or the balloon onto the first island.
#pragma once

#include "Engine/Scene/Node.h"

namespace Game {

inline constexpr int kBuildingsForGiftBringers = 2;

// Shows the creature at that place of WorldPart, and starts it from its saved state.
void StartCreature(const Engine::ChildPath& creature);
// The butterfly and the dragonfly.
void StartGiftBringers();
void StartBalloon();

}  // namespace Game
