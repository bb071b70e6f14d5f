/*
 * Ties each screen state to one window, shown on entering and closed on leaving; the first loads
 * its window itself, while the second needs Win_Game to be loaded before it is entered.
 */
#include "Game/UI/Screens/ScreenViews.h"

#include "Engine/Core/Log.h"
#include "Framework/UI/UIManager.h"

namespace Game {

using namespace Framework;

void ScreenView_Main::BeginInit() {
    IsLoad = true;
    Log("begin Loading main");
    UIManager::Inst().LoadWindow(Win_Main);
    UIManager::Inst().ShowWindow(Win_Main);
    Log("complete Loading main");
}

void ScreenView_Main::BeginExit() { UIManager::Inst().CloseWindow(Win_Main); }

void ScreenView_Game::BeginInit() {
    IsLoad = true;
    UIManager::Inst().ShowWindow(Win_Game);
}

void ScreenView_Game::BeginExit() { UIManager::Inst().CloseWindow(Win_Game); }

}  // namespace Game
