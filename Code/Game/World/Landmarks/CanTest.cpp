#include "Game/World/Landmarks/CanTest.h"

#include "Framework/UI/AWindow.h"
#include "Framework/UI/UIManager.h"
#include "Game/Managers/GuideManager.h"

namespace Game {
namespace {

using namespace Engine;
using namespace Framework;

// Showing a window puts it in front, but the popups that are loaded must go on opening over the HUD.
void ShowHudBehindPopups() {
    UIManager::Inst().ShowWindow(Win_Game);
    const Node& hud = *UIManager::Inst().GetWindow(Win_Game)->Transform;
    while (hud.SiblingIndex() > 0) hud.Parent()->Child(0).MoveToFront();
}

}  // namespace

void CanTest::OnPointerClick(const PointerEvent&) {
    if (!GuideManager::Inst().HasStarted()) return;
    if (isOpen) {
        UIManager::Inst().CloseWindow(Win_Game);
    } else {
        ShowHudBehindPopups();
    }
    isOpen = !isOpen;
}

}  // namespace Game
