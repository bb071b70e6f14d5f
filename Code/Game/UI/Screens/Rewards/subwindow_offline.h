// Pays for the minutes that the game was closed or in the background; twice as much after an advertisement.
#pragma once

#include <string>

#include "Game/UI/Shared/AdPopup.h"

namespace Game {

struct OfflineProps : Framework::PropsOf<OfflineProps> {
    std::string cnum, hnum;  // the coins and the hearts on offer
    std::string time;
    float fillamount = 0;
    static void Describe(Framework::Bindings<OfflineProps>& bind);
};

class subwindow_offline : public AdPopup<OfflineProps> {
public:
    subwindow_offline();
    void Init() override;
    void Closed() override { CloseSilently(); }

private:
    void RegisterActions() override;
    void onOfflineClick(Engine::Node* bee);
    void onOfflineClose();
    void GetClick();
    void AdCallback();
    void Pay(int times);

    Framework::Field<Engine::Button> collect{this, "BG/Get"};
    Engine::Handle<Engine::Node> reward;  // the bee
};

}  // namespace Game
