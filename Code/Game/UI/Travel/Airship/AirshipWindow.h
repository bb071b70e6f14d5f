// What the windows of the two airship kinds share: the map's travel button, the departure panel, the ship tab, the
// help panel, the guide's four steps, and opening and closing.
#pragma once

#include <span>
#include <string>

#include "Framework/UI/AWindow.h"
#include "Game/UI/Travel/Airship/ShipTab.h"
#include "Game/UI/Travel/Airship/TinyManPicker.h"

namespace Game {

class AirshipWindow : public Framework::IWindow {
public:
    void Close() override;
    void GoToMap() { map->SetActive(true); }

protected:
    template <class T>
    using Field = Framework::Field<T>;
    using Node = Engine::Node;
    using Button = Engine::Button;

    // The root's children by position.
    enum Panel { kMainPanel = 0, kTravellingPanel = 2, kCompletionPanel = 3 };
    enum SubWindowIndex { kAlbum, kTrip, kPicker, kShipTab };

    void InitShared(const ShipTab::Prices& prices);
    // False while the chat overlay keeps the window shut.
    bool TryOpen();
    void ShowPanel(Panel panel, bool shown = true) { Transform->Child(panel).SetActive(shown); }
    static Button& ButtonOf(const Node& guideStep) { return guideStep.Child(0).Get<Button>(); }

    // Lets the travel button be pressed or not, and gives its caption.
    std::string AllowTravel(bool allowed);
    void ShowPostcardHint(bool shown);
    bool HasUnreadPostcard(int island);
    // The end of StartOff, once the trip is recorded: the chosen person gets on, and the window closes.
    void Depart(int diamonds);

    virtual void GoToIsland() { picker_->OpenFor(Islandindex); }
    virtual void StartOff() = 0;
    virtual void guid4click() { guid4->SetActive(false); }

    int Islandindex = 0;
    Engine::Handle<TinyManPicker> picker_;
    Engine::Handle<ShipTab> shipTab_;

    Field<Node> guid1{this, "guid1"};
    Field<Node> journey{this, "BG/journey"};
    Field<Node> toggle{this, "BG/togglegroup"};
    Field<Node> gowindow{this, "GoWindow"};
    Field<Button> go{this, "GoWindow/BG/btn"};

private:
    void SetCardList(int island);
    void BackToMap();
    void HelpwinOpen() { helpwin->SetActive(true); }
    void HelpwinClose() { helpwin->SetActive(false); }
    void guid1click();
    void guid2click();
    void guid3click();

    std::span<const CardsData::Carddata> cardlist;

    Field<Node> guid2{this, "guid2"};
    Field<Node> guid3{this, "guid3"};
    Field<Node> guid4{this, "guid4"};
    Field<Node> map{this, "BG/journey/map"};
    Field<Node> helpwin{this, "helpwindow"};
    Field<Button> helpbtn{this, "BG/journey/map/titlebg/help"};
    Field<Button> helpclose{this, "helpwindow/bg/close"};
    Field<Button> CloseBt{this, "BG/close"};
};

}  // namespace Game
