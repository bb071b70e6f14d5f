// The album as a tab of the airship window. Its pages follow the map's order.
#pragma once

#include "Framework/UI/UIManager.h"
#include "Game/UI/Travel/Airship/MapSlots.h"
#include "Game/UI/Travel/Album/PostcardAlbum.h"

namespace Game {

class subwindow_story : public PostcardAlbum {
private:
    int TabOf(int island) const override { return MapSlotOf(island); }
    void CardOpened() override { Framework::Send(Framework::Win_Ship, Framework::Msg_ShipSetDot, Island()); }
};

}  // namespace Game
