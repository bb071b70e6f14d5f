/*
 * Remembers the balloon when it opens the window, and on the advertisement's callback closes the
 * window, dismisses the balloon, informs the HUD and starts the speed-up. Opening alone grants
 * nothing.
 */
#include "Game/UI/Screens/Rewards/subwindow_speedup.h"

#include "Framework/UI/UIManager.h"
#include "Game/Data/AppSettings.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/World/Rewards/SpeedUpController.h"

namespace Game {

using namespace Framework;

namespace {

constexpr const char* kSpeedUpEvent = "111137";

}  // namespace

subwindow_speedup::subwindow_speedup()
    : AdPopup({AdPlacement::kSpeedUp, AppSettings::Instance().tokens.bonusAdRequest, "BG/Ad", "BG/Title/close"}) {}

void subwindow_speedup::RegisterActions() {
    On(Msg_SpeedUp, &subwindow_speedup::OpenUI);
    OnAd(&subwindow_speedup::onAdCallBack);
}

void subwindow_speedup::OpenUI(Node* balloon) {
    Open();
    // Kept for onAdCallBack, which needs the balloon's controller and returns without granting
    // anything if no balloon is set.
    reward = balloon;
}

void subwindow_speedup::onAdCallBack() {
    if (!reward) return;  // the result waited for this window to be loaded
    AnalysicManager::Inst().Event_Ca(kSpeedUpEvent);
    CloseSilently();
    reward->Get<SpeedUpController>().OnDisVisible();
    Send(Win_Game, Msg_SpeedTime);
    GameManager::Inst().SpeedUp();
}

}  // namespace Game
