/*
 * Opens the billboard on a tap and, if the board's animator is flagged complete, also sends the
 * game window Msg_BoardOut.
 */
#include "Game/World/Landmarks/BillboardController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Node.h"
#include "Framework/UI/UIManager.h"

namespace Game {

using namespace Framework;

void BillboardController::Click() {
    LoadAndSend(Win_billboard, Msg_Billboard, true);
    if (GetNode().At("../..").Get<Engine::Animator>().GetFlag("complete")) Send(Win_Game, Msg_BoardOut);
}

}  // namespace Game
