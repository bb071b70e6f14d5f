// The airship window: the map with each island's completion, the way to the showroom, the album, the models and the
// departure. While the airship is away it shows the trip instead.
#pragma once

#include <string>

#include "Game/UI/Travel/Airship/AirshipWindow.h"
#include "Game/UI/Travel/Airship/CompletionProps.h"

namespace Game {

struct ShipProp : Framework::PropsOf<ShipProp> {
    float fillamount = 0;
    std::string progress, btntext;
    int num = 0;  // pages of people
    bool btn = false;
    std::string btn_text;
    bool fare = true;  // the gem beside the price
    CompletionProps complete;

    static void Describe(Framework::Bindings<ShipProp>& bind);
};

class subwindow_ship : public Framework::AWindow<ShipProp, AirshipWindow> {
public:
    void Init() override;

private:
    void RegisterActions() override;
    void OpenUI(bool showPointer);
    void onValueChanged(bool isOn, int index);
    void TClose() { Close(); }

    // --- The map.
    void SetIsland(int slot);
    void SetPrgress(int island);
    void SetDot(int island) { SetStoryDot(island); }
    void SetStoryDot(int island);
    // Opens the showroom.
    void OpenStory();
    void guid5click();

    // --- The departure (subwindow_shipDeparture.cpp).
    void GoToIsland() override;
    void ShowChoice();
    void FlashDia();
    void StartOff() override;
    void guid4click() override;

    Field<Node> guid5{this, "guid5"};
    Field<Node> content{this, "BG/journey/map/ScrollView/Viewport/Content"};
    Field<Node> story{this, "BG/togglegroup/story"};
    Field<Node> tip{this, "GoWindow/BG/tip"};
    Field<Node> dot{this, "GoWindow/BG/page/dot"};
    Field<Button> tclose{this, "eventwindow/BG/Title/close"};
    Field<Node> fareText{this, "GoWindow/BG/btn/Text"};
    float fareTextX_ = 0;  // beside the gem
};

}  // namespace Game
