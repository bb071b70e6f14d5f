/*
 * Opens the bag with a sound when the chest is tapped, and hides the marker that sits next to the
 * button under the same parent.
 */
#include "Game/World/Landmarks/BagController.h"

#include "Engine/Scene/Node.h"
#include "Framework/UI/UIManager.h"
#include "Game/Managers/AudioManager.h"

namespace Game {
namespace {

using namespace Framework;

constexpr int kMarker = 1;  // beside the button

}  // namespace

void BagController::Click() {
    LoadAndSend(Win_Bag, Msg_Bag);
    AudioManager::Inst().PlaySound(Sound::kStorage);
    GetNode().Parent()->Child(kMarker).SetActive(false);
}

}  // namespace Game
