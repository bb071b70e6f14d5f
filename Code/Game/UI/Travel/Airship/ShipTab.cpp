/*
 * Shows one selected model in detail beside a row of slots, and sells it or puts it in use. The
 * selection, ShipIndex, belongs to the tab, while ownership and the model in use are kept in
 * CardsData. A click on a slot or a purchase leads to SetShip, which reads CardsData afresh and
 * redraws details, button and slots. SetUp must run once before the tab is shown, because it
 * stores the prices that decide whether the buy buttons can be pressed.
 */
#include "Game/UI/Travel/Airship/ShipTab.h"

#include <fmt/format.h>

#include "Engine/Assets/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Framework/Resources/VnResources.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Limits.h"
#include "Game/Data/Products.h"
#include "Game/Data/Saves.h"
#include "Game/Data/Skins.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/NativeBridge.h"

namespace Game {

using namespace Framework;

namespace {

// The parts of a model's slot, of a buy button, and of the pack's panel.
constexpr int kFrame = 0;
constexpr int kIcon = 1;
constexpr int kPrice = 0;
constexpr ChildPath kPackClose{0, 0, 1};
constexpr ChildPath kPackBuy{0, 2};

constexpr int kPackDiamonds = 4000;

// Indexes start at 0 and the pictures at 1, so model 0 has image/ship/grayicon/1.
std::string GreyIcon(int index) { return fmt::format("image/ship/grayicon/{}", index + 1); }

// Unlike the pictures, the names in the events count from 0.
std::string TargetOf(int index) { return fmt::format("Ship_id_{}", index); }

}  // namespace

std::string ShipIcon(int index) { return fmt::format("image/ship/icon/{}", index + 1); }

void ShipTabProps::Describe(Bindings<ShipTabProps>& bind) {
    bind.Text("sname", &ShipTabProps::sname, "bg/name");
    bind.Text("snum", &ShipTabProps::snum, "bg/num");
    bind.Text("sdes", &ShipTabProps::sdes, "bg/des");
    bind.Show("bicon", &ShipTabProps::bicon, "bg/icon");
    bind.Sprite("sicon", &ShipTabProps::sicon, "bg/icon");
    bind.Show("bship", &ShipTabProps::bship, "bg/ship");
    bind.Skeleton("dship", &ShipTabProps::dship, "bg/ship");
    bind.Skin("skin", &ShipTabProps::skin, "bg/ship");
}

void ShipTab::RegisterActions() {
    On(Msg_ShpBuySuccess, &ShipTab::ShopBuySuccess);
    On(Msg_Store, &ShipTab::OnCloseShop);
}

void ShipTab::SetUp(const Prices& prices) {
    // Stored before the buttons are connected, as their handlers compare and subtract these
    // prices. A second call would connect the handlers twice.
    prices_ = prices;
    btnlist->Child({kBuyWithCoins, kPrice}).Get<Text>().text = GameManager::CoinTypetToString(prices.coins);
    btnlist->Child({kBuyWithDiamonds, kPrice}).Get<Text>().text = std::to_string(prices.diamonds);

    for (int index = 0; index < kShipCount; ++index)
        scontent->Child(index).Get<Button>().onClick.Add(this, [this, index] { ShipClick(index); });
    btnlist->Child(kBuyWithCoins).Get<Button>().onClick.Add(this, &ShipTab::CoinBuyClick);
    btnlist->Child(kBuyWithDiamonds).Get<Button>().onClick.Add(this, &ShipTab::DiamondBuyClick);
    btnlist->Child(kOpenPack).Get<Button>().onClick.Add(this, &ShipTab::ShopBuyClick);
    btnlist->Child(kPutInUse).Get<Button>().onClick.Add(this, &ShipTab::ChoseClick);
    shopwindow->Child(kPackClose).Get<Button>().onClick.Add(this, &ShipTab::ShopClose);
    shopwindow->Child(kPackBuy).Get<Button>().onClick.Add(this, &ShipTab::ShopBuy);
    SetSlots();
}

void ShipTab::Show(bool shown) {
    Transform->SetActive(shown);
    // Coins, diamonds or ownership may have changed while the tab was hidden, so it is drawn anew
    // at each showing.
    if (shown) SetShip();
}

void ShipTab::SetShip() {
    const CardsData::Ship& model = Selected();
    // Exactly one of the two is shown: the animated model if it is owned, the grey picture if not.
    Props->Set(&ShipTabProps::bship, model.unlocked);
    Props->Set(&ShipTabProps::bicon, !model.unlocked);
    if (model.unlocked) {
        Props->Set(&ShipTabProps::dship, fmt::format("spine/ship_tag{}/SkeletonData", model.spine));
        Props->Set(&ShipTabProps::skin, SkinOf(model.skin));
        SetBtnlist(CardsData::Instance().ShipIndex == ShipIndex ? kInUse : kPutInUse);
    } else {
        Props->Set(&ShipTabProps::sicon, GreyIcon(ShipIndex));
        // The payment types count from 1 and the buttons from 0: type 1 gives kBuyWithCoins, type
        // 3 gives kOpenPack. A new type needs its button at the matching position, ahead of
        // kPutInUse.
        SetBtnlist(static_cast<RowButton>(static_cast<int>(model.type) - 1));
    }
    Props->Set(&ShipTabProps::sname, model.name);
    Props->Set(&ShipTabProps::sdes, model.des);
    Props->Set(&ShipTabProps::snum, fmt::format("{}/{}", ShipIndex + 1, kShipCount));
    SetProps();
    SetSlots();
}

void ShipTab::ShipClick(int index) {
    ShipIndex = index;
    SetShip();
}

// Leaves one button of the row visible. The two buy buttons are checked against the balance even
// when hidden, so they are right whenever their turn comes.
void ShipTab::SetBtnlist(RowButton shown) {
    for (int position = 0; position < btnlist->ChildCount(); ++position)
        btnlist->Child(position).SetActive(position == shown);
    btnlist->Child(kBuyWithCoins).Get<Button>().interactable = HasCoins();
    btnlist->Child(kBuyWithDiamonds).Get<Button>().interactable = HasDiamonds();
}

void ShipTab::SetSlots() {
    for (int index = 0; index < kShipCount; ++index) {
        const Node& slot = scontent->Child(index);
        const bool owned = CardsData::Instance().shiplist.at(index).unlocked;
        // The frame marks the model being looked at, not the one in use.
        slot.Child(kFrame).SetActive(index == ShipIndex);
        slot.Child(kIcon).Get<Image>().sprite = VnResources::Load<Sprite>(owned ? ShipIcon(index) : GreyIcon(index));
    }
}

bool ShipTab::HasCoins() const { return GameManager::Greaterthan(DataAsset::Instance().Coin, prices_.coins); }

// Having exactly the price is enough.
bool ShipTab::HasDiamonds() const { return DataAsset::Instance().Diamond >= prices_.diamonds; }

void ShipTab::CoinBuyClick() {
    // The button's state dates from the last SetBtnlist, and the balance may have dropped since,
    // so it is checked again before paying.
    if (!HasCoins()) return;
    DataAsset& data = DataAsset::Instance();
    data.Coin = GameManager::Sub(data.Coin, prices_.coins);
    Send(Win_Game, Msg_Coin, false);
    Unlock("金币购买飞艇", "coin:" + GameManager::CoinTypetToString(prices_.coins));
}

void ShipTab::DiamondBuyClick() {
    if (!HasDiamonds()) return;
    DataAsset::Instance().Diamond -= prices_.diamonds;
    Send(Win_Game, Msg_Diamond);
    Unlock("钻石购买飞艇", fmt::format("diamond:{}", prices_.diamonds));
}

// The price must already be taken off, so that the one save holds both the payment and the model.
// SetShip then finds the model owned and offers kPutInUse; buying does not put it in use.
void ShipTab::Unlock(const std::string& action, const std::string& paid) {
    Selected().unlocked = true;
    SaveGame();
    SetShip();
    AnalysicManager::Inst().Event_FireBase("ship_window", action, TargetOf(ShipIndex), 0, 0, "", paid);
}

void ShipTab::ChoseClick() {
    CardsData& cards = CardsData::Instance();
    AnalysicManager::Inst().Event_Ca("111112");
    // Sent before the assignment below, because it reports both the old model and the new one.
    AnalysicManager::Inst().Event_FireBase("ship_window", "选择飞艇", TargetOf(ShipIndex), cards.ShipIndex, ShipIndex);
    cards.ShipIndex = ShipIndex;
    SaveGame();
    SetBtnlist(kInUse);
    // Listeners are told last, when the choice is already saved.
    onChosen.Invoke(ShipIndex);
}

// The store sells the same pack. It is pending under another name here, so that the result comes to this window.
void ShipTab::ShopBuy() {
    NativeBridge::RequestPayment(Product::Package(Product::kAirship), Product::Package(Product::kAirshipFromItsWindow),
                                 kPackDiamonds);
}

// Unlocks nothing itself; it closes the panel and draws the selected model from CardsData as it
// now stands.
void ShipTab::ShopBuySuccess() {
    ShopClose();
    SetShip();
}

void ShipTab::OnCloseShop() {
    // Other products do not concern this tab. Only the slots are redrawn here; the details follow
    // at the next click or Show.
    if (GameManager::Inst().GetStu() == Product::Package(Product::kAirship)) SetSlots();
}

}  // namespace Game
