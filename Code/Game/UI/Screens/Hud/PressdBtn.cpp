/*
 * Turns each repeat of a held button into an upgrade message to the HUD, and logs the pointer's
 * release and exit before HoldButton handles them.
 */
#include "Game/UI/Screens/Hud/PressdBtn.h"

#include "Engine/Core/Log.h"
#include "Framework/UI/UIManager.h"

namespace Game {

using namespace Framework;

void PressdBtn::OnPointerUp(const PointerEvent& event) {
    Log("point up");
    HoldButton::OnPointerUp(event);
}

void PressdBtn::OnPointerExit(const PointerEvent& event) {
    Log("point exit");
    HoldButton::OnPointerExit(event);
}

void PressdBtn::Repeat() { Send(Win_Game, Msg_Upgrade); }

}  // namespace Game
