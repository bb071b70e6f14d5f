/*
 * Opens on a message, and once the advertisement's callback arrives adds the diamonds, has other
 * windows check their balance hints again, and closes.
 */
#include "Game/UI/Screens/Rewards/subwindow_AD.h"

#include "Engine/Scene/Scene.h"
#include "Game/Data/AppSettings.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/UI/Shared/DiamondOffer.h"
#include "Game/World/Shared/Purse.h"

namespace Game {

using namespace Framework;

subwindow_AD::subwindow_AD() : AdPopup({AdPlacement::kDiamonds, AppSettings::Instance().tokens.bonusAdRequest}) {}

void subwindow_AD::RegisterActions() {
    On(Msg_AdOpen, &subwindow_AD::OpenUI);
    OnAd(&subwindow_AD::onAdCallBack);
}

void subwindow_AD::Open() {
    // Moved under the top layer before opening, so that it is drawn over the window that led to
    // it.
    Transform->SetParent(SceneRoot().At("UIRoot/Top"));
    AdPopup::Open();
}

void subwindow_AD::OpenUI() {
    Open();
    AudioManager::Inst().PlaySound(Sound::kMenu);
}

void subwindow_AD::onAdCallBack() {
    AnalysicManager::Inst().Event_Ca(AppSettings::Instance().tokens.diamondAdReward);
    // Comes before the messages, since their receivers compare the balance as it is then.
    GainDiamonds(kAdDiamonds);
    // Each of these may be showing that the diamonds do not suffice.
    for (const WinEnum window : {Win_Game, Win_Piggy, Win_Ship}) Send(window, Msg_FlashDia);
    CloseSilently();
}

}  // namespace Game
