// The HUD: the notices of what waits in the world, and where a tap on each leads.
#include <algorithm>

#include "Framework/UI/UIManager.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/UI/Screens/Hud/windows_game.h"
#include "Game/UI/Shared/Pictures.h"

namespace Game {

using namespace Framework;

namespace {

// Event number and notice name vary; the window and the action are the same for each notice
// reported here.
void ReportTap(const std::string& event, const std::string& notice) {
    AnalysicManager::Inst().Report(event, "window_main", notice, "click");
}

}  // namespace

// The dot waits for the end of the slide. A BoardOut before then calls the slide off and the dot
// with it.
void windows_game::BoardIn(bool withDot) {
    notices_.SlideIn(*Board, withDot ? [this] { boardDot_->SetActive(true); } : Action());
}

void windows_game::BoardOut() {
    boardDot_->SetActive(false);
    notices_.SlideOut(*Board);
}

void windows_game::CollectIn(Vec2 buildingAndPicture) {
    const auto picture = static_cast<int>(buildingAndPicture.y);
    // One entry per picture: (3, 7) followed by (5, 7) leaves building 3 waiting with picture 7.
    // Both lists grow together, so equal positions belong to one collectible.
    if (std::ranges::count(CollectList, picture) == 0) {
        CollectList.push_back(picture);
        CollectidList.push_back(static_cast<int>(buildingAndPicture.x));
    }
    ShowWaitingCollectible();
}

void windows_game::CollectOut(Vec2 buildingAndPicture) {
    const auto found = std::ranges::find(CollectList, static_cast<int>(buildingAndPicture.y));
    if (found == CollectList.end()) return;
    // The position is counted in CollectList, so the building goes first, while `found` still
    // points into that list.
    CollectidList.erase(CollectidList.begin() + (found - CollectList.begin()));
    CollectList.erase(found);
    ShowWaitingCollectible();
}

void windows_game::ShowWaitingCollectible() {
    if (CollectList.empty()) {
        notices_.SlideOut(*collect);
        return;
    }
    // The newest one gives the icon, and CollectClick leads to the same one. Once it is removed,
    // the one before it shows.
    Props->Set(&BaseNumProps::icon, CollectiblePicture(CollectList.back()));
    SetProps();
    notices_.SlideIn(*collect);
}

// With its red dot, the notice leads to the billboard in the world; without, straight to its window.
void windows_game::BoardClick() {
    // A notice on its way out is no longer listed, so a second tap during the slide does nothing.
    if (!notices_.Lists(*Board)) return;
    // Read before BoardOut, which puts the dot out.
    const bool opensWindow = !boardDot_->Active();
    LoadAndSend(Win_billboard, Msg_Billboard, opensWindow);
    BoardOut();
}

void windows_game::JourneyClick() {
    LoadAndSend(Win_Ship, Msg_OpenShip, false);
    JourenyOut();
}

void windows_game::RewardClick() {
    if (!notices_.Lists(*Reward)) return;
    OpenSubWindow(kSpecialInsect);
    RewardOut();
}

void windows_game::CollectClick() {
    if (CollectidList.empty()) return;
    // The notice stays after the tap and leaves when CollectOut has emptied the list.
    GameManager::Inst().SetCollectPos(CollectidList.back());
    ReportTap("111145", "收集物提示");
}

void windows_game::PartyClick() {
    if (!notices_.Lists(*party)) return;
    ReportTap("111146", "派对提示");
    GameManager::Inst().SetPartyPos();
    PartyOut();
}

}  // namespace Game
