/*
 * A tap counts only while no window is open; the collider goes off first, so an item still playing
 * its exit cannot pay twice.
 */
#include "Game/World/Buildings/CollectController.h"

#include "Engine/Physics/Collider.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/Buildings/ScenesController.h"
#include "Game/World/Camera/CameraFeet.h"

namespace Game {

void CollectController::OnPointerClick(const Engine::PointerEvent&) {
    if (GameManager::Inst().GetCamera().UIOpen) return;
    GetNode().Get<Engine::Collider>().SetEnabled(false);
    GetNode().FindAbove<ScenesController>()->collectclick(index);
}

}  // namespace Game
