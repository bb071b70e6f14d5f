// The tab of both airship windows in which the five models are looked at, bought and put in use, with the panel of
// the paid pack.
#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Framework/UI/AWindow.h"
#include "Game/Data/CardsData.h"

namespace Game {

struct ShipTabProps : Framework::PropsOf<ShipTabProps> {
    std::string sname, snum, sdes;
    bool bicon = false;  // the grey picture of a model that is not owned
    std::string sicon;
    bool bship = false;  // the animated model
    std::string dship, skin;

    static void Describe(Framework::Bindings<ShipTabProps>& bind);
};

class ShipTab : public Framework::AWindow<ShipTabProps> {
public:
    struct Prices {
        CoinType coins;
        int diamonds = 0;
    };

    void SetUp(const Prices& prices);
    void Show(bool shown);

    // The model with that index has been put in use.
    Engine::Event<int> onChosen;

private:
    // The children of btnlist. The first three are in the order of ShipPayment.
    enum RowButton { kBuyWithCoins, kBuyWithDiamonds, kOpenPack, kPutInUse, kInUse };

    void RegisterActions() override;

    void SetShip();
    void ShipClick(int index);
    void SetBtnlist(RowButton shown);
    void SetSlots();

    void CoinBuyClick();
    void DiamondBuyClick();
    void ChoseClick();
    void Unlock(const std::string& action, const std::string& paid);

    void ShopBuyClick() { shopwindow->SetActive(true); }
    void ShopClose() { shopwindow->SetActive(false); }
    void ShopBuy();
    void ShopBuySuccess();
    void OnCloseShop();

    CardsData::Ship& Selected() const { return CardsData::Instance().shiplist.at(ShipIndex); }
    bool HasCoins() const;
    bool HasDiamonds() const;

    Prices prices_;
    int ShipIndex = 0;  // the model that is selected, which need not be the one in use

    Framework::Field<Engine::Node> scontent{this, "bg/ScrollView/Viewport/Content"};
    Framework::Field<Engine::Node> btnlist{this, "bg/btnlist"};
    Framework::Field<Engine::Node> shopwindow{this, "../../shopwindow"};
};

// The coloured picture of the model with that index.
std::string ShipIcon(int index);

}  // namespace Game
