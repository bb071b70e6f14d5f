// Effects that play whenever their node is shown.
#pragma once

#include "Engine/Scene/Node.h"

namespace Game {

inline void ReplayEffect(Engine::Node& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

}  // namespace Game
