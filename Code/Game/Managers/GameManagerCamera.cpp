// GameManager: the camera's moves and lock, and the hints of the big unlocks.
#include "Game/Managers/GameManager.h"
#include "Game/World/Airship/ShipController.h"
#include "Game/World/Buildings/BuildingParts.h"
#include "Game/World/Camera/CameraFeet.h"
#include "Game/World/IslandController.h"
#include "Game/World/Piggy/piggyController.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {

using namespace Engine;

CameraFeet& GameManager::GetCamera() const { return mCamera->Get<CameraFeet>(); }

// Wraps the callback so that it runs only if the owner still exists when the move ends. It may
// therefore use the owner without a check, but a callback given with an empty owner is never run.
void GameManager::CameraMotion(Vec3 pos, float time, Owner owner, Action callback) {
    GetCamera().CameraMotion(pos, time, [owner = std::move(owner), callback = std::move(callback)] {
        if (owner && callback) callback();
    });
}

// Takes only x and y from the node; `depth` replaces its z, so the node's own depth does not
// affect the framing.
void GameManager::LookAt(const Node& node, float depth, Owner owner, Action callback) {
    constexpr float kSeconds = 0.5f;
    CameraMotion(WithZ(node.Position().XY(), depth), kSeconds, std::move(owner), std::move(callback));
}

// The flag says that a window is open, not that the camera may move, so switching the movement off
// passes true.
void GameManager::SetoffCameraMove() { GetCamera().SetUIopen(true); }

void GameManager::SetonCameraMove() { GetCamera().SetUIopen(false); }

void GameManager::SetCollectPos(int index) {
    LookAt(Scenes->Child(index).Child(BuildingPart::kCollectPoint), kCloseUpDepth);
}

void GameManager::SetPartyPos() { LookAt(WorldRoot().Child(WorldPart::kPartyPlace), kCloseUpDepth); }

void GameManager::SetShipAim(bool can) { ShipController::InScene().SetShipUIAim(can); }

void GameManager::SetPetIlsandAim(bool can) {
    // Searched by name at each call, and skipped when absent, because the island may not be in the
    // world.
    if (Node* island = WorldRoot().Find("insect_island(Clone)")) island->Get<piggyController>().SetUnlockUIAim(can);
}

void GameManager::SetSecondIslandAim(bool can) { WorldRoot().Get<IslandController>().SetUnlockUIAim(can); }

}  // namespace Game
