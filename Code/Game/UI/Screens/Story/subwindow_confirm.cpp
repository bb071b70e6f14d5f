/*
 * Takes the player from the offer of the current stage to its purchase. OpenMsg picks the row of
 * kOffers by `RewardIndex`, fills the props and locks the camera. UnlockClick checks the coins
 * again, takes the price, runs the row's grant and moves `RewardIndex` on, so the next opening
 * offers the next stage. Both ways out go through Close, which frees the camera.
 */
#include "Game/UI/Screens/Story/subwindow_confirm.h"

#include <array>

#include "Framework/UI/UIManager.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/Buildings/Buildings.h"
#include "Game/World/Unlocks/Stages.h"

namespace Game {
namespace {

using namespace Framework;

struct Offer {
    CoinType price;
    const char* openEvent;
    const char* buyEvent;
    const char* analyticsKey;
    void (*grant)();
};

// The row number is the stage, the same number that Stages gets for the title and picture, so the
// order of the rows must match it.
constexpr std::array<Offer, 3> kOffers{{
    {kAirshipPrice, "111141", "111142", "解锁飞艇", Stages::RepairAirship},
    {kInsectIslandPrice, "111143", "111144", "解锁昆虫岛", Stages::OpenInsectIsland},
    {kSecondIslandPrice, "111148", "111149", "解锁二岛", Stages::RaiseSecondIsland},
}};

void Report(const Offer& offer, const char* event, const char* target) {
    AnalysicManager::Inst().Report(event, "subwindow_confirm", offer.analyticsKey, target);
}

}  // namespace

void ConfirmProps::Describe(Bindings<ConfirmProps>& bind) {
    bind.Interactable("button", &ConfirmProps::button, "bg/Button");
    bind.Sprite("icon", &ConfirmProps::icon, "bg/icon");
    bind.Text("title", &ConfirmProps::title, "bg/title/Text");
    bind.Text("des", &ConfirmProps::des, "bg/des");
    bind.Text("gold", &ConfirmProps::gold, "bg/Num/cost");
}

void subwindow_confirm::RegisterActions() { On(Msg_Confirm, &subwindow_confirm::OpenMsg); }

void subwindow_confirm::Init() {
    close_->onClick.Add(this, &subwindow_confirm::Closed);
    buy_->onClick.Add(this, &subwindow_confirm::UnlockClick);
}

void subwindow_confirm::OpenMsg() {
    const DataAsset& data = DataAsset::Instance();
    // Stages 0 to 2 have a row. After the third purchase the index is 3 and the window no longer
    // opens. Returning before Open also leaves the camera unlocked.
    const int stage = data.RewardIndex;
    // The button of the stage just bought can still be tapped while the camera is on its way.
    if (stage >= std::ssize(kOffers) || UnlockedCount() < Stages::BuildingOpenedBy(stage)) return;
    Open();
    GameManager::Inst().SetoffCameraMove();
    AudioManager::Inst().PlaySound(Sound::kMenu);

    const Offer& offer = kOffers.at(stage);
    c = offer.price;
    Props->title = Stages::TitleKey(stage);
    Props->icon = Stages::Picture(stage);
    Props->gold = GameManager::CoinTypetToString(c);
    Props->des = Stages::DescriptionKey(stage);
    Props->button = GameManager::Greaterthan(data.Coin, c);
    Props->SetAllPropertyChanged();
    SetProps();
    Report(offer, offer.openEvent, "open");
}

void subwindow_confirm::UnlockClick() {
    DataAsset& data = DataAsset::Instance();
    // The coins may have changed since the window opened, so the price kept in `c` is compared
    // again. If they fall short, the button goes dead and the window stays open.
    if (!GameManager::Greaterthan(data.Coin, c)) {
        Props->Set(&ConfirmProps::button, false);
        SetProps();
        return;
    }
    Close();
    data.Coin = GameManager::Sub(data.Coin, c);
    Send(Win_Game, Msg_Coin, false);
    // The row must be fetched before `RewardIndex` goes up, or the next stage would be reported
    // and granted. The board is told last, when the new index is in place.
    const Offer& offer = kOffers.at(data.RewardIndex);
    Report(offer, offer.buyEvent, "complete");
    offer.grant();
    ++data.RewardIndex;
    Send(Win_billboard, Msg_BoardChange);
}

void subwindow_confirm::Closed() {
    Close();
    AudioManager::Inst().PlaySound(Sound::kClose);
}

void subwindow_confirm::Close() {
    AWindow::Close();
    GameManager::Inst().SetonCameraMove();
}

}  // namespace Game
