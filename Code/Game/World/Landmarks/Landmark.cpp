/*
 * Connects the button once, but asks at each tap whether the game has begun, so earlier taps do
 * nothing.
 */
#include "Game/World/Landmarks/Landmark.h"

#include "Engine/Scene/Node.h"
#include "Engine/UI/Button.h"
#include "Game/Managers/GuideManager.h"

namespace Game {

void Landmark::Start() {
    ButtonNode().Get<Engine::Button>().onClick.Add(this, [this] {
        if (GuideManager::Inst().HasStarted()) Click();
    });
}

}  // namespace Game
