/*
 * Shows one building for sale and passes the purchase on to GameManager. Msg_Unlock brings the
 * building's index; onOpenInit fills the props from its data row and opens the window. The index
 * is kept in the window, and UnlockClick buys whatever it names. Closing gives the camera back.
 */
#include "Game/UI/Screens/Buildings/subwindows_unlock.h"

#include <fmt/core.h>

#include "Game/Data/Rows.h"
#include "Game/Managers/GuideManager.h"
#include "Game/World/Buildings/Buildings.h"

namespace Game {

using namespace Framework;

void UnlcokProps::Describe(Bindings<UnlcokProps>& bind) {
    bind.Show("unlock", &UnlcokProps::unlock, "BG/unlock");
    bind.Show("board", &UnlcokProps::board, "BG/Board");
    bind.Sprite("build", &UnlcokProps::build, "BG/unlock/information/bg/build");
    bind.Text("name", &UnlcokProps::name, "BG/unlock/information/Name");
    bind.Text("rate", &UnlcokProps::rate, "BG/unlock/information/rate");
    bind.Text("num1", &UnlcokProps::num1, "BG/unlock/reward/1/Text");
    bind.Text("num2", &UnlcokProps::num2, "BG/unlock/reward/2/Text");
    bind.Text("cost", &UnlcokProps::cost, "BG/unlock/Button/cost");
    bind.Interactable("button", &UnlcokProps::button, "BG/unlock/Button");
}

void subwindows_unlock::RegisterActions() { On(Msg_Unlock, &subwindows_unlock::onOpenInit); }

void subwindows_unlock::Init() {
    Popup::Init();
    unlockButton_->onClick.Add(this, &subwindows_unlock::UnlockClick);
}

void subwindows_unlock::onOpenInit(int building) {
    // While this holds, the request is dropped: the window stays as it is, with its earlier index
    // and texts.
    if (GameManager::Inst().GetChatGuid()) return;
    index = building;
    const Data::Building row = BuildingRow(index);
    const CoinType price = UnlockPrice(row);
    Props->build = BuildingPicture(index);
    Props->name = row.Name;
    Props->rate = IncomeText(CoinType::FromColumn(row.Coin), row.Time);
    Props->num1 = GameManager::CoinTypetToString(CoinType::FromColumn(row.Hreward));
    Props->num2 = fmt::format("{}", row.Dreward);
    Props->cost = GameManager::CoinTypetToString(price);
    // Decided once, on opening; coins that arrive while the window is open do not enable the
    // button.
    Props->button = GameManager::Greaterthan(DataAsset::Instance().Coin, price);
    // The props were assigned directly, so they must be marked as changed or SetProps would not
    // know of them.
    Props->SetAllPropertyChanged();
    SetProps();
    Open();
}

void subwindows_unlock::UnlockClick() {
    GameManager::Inst().unLockScene(index);
    // Buying the first building also moves the tutorial on from its beginning.
    if (index == 0) GuideManager::Inst().ChangeFSMState("beginTostep1");
    Close();
}

void subwindows_unlock::Close() {
    Popup::Close();
    GameManager::Inst().SetonCameraMove();
}

}  // namespace Game
