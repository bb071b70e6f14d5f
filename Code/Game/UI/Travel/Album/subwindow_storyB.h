// The album as a popup of the second kind of airship window. Its pages are the islands in their own order.
#pragma once

#include "Framework/UI/UIManager.h"
#include "Game/UI/Travel/Album/PostcardAlbum.h"

namespace Game {

class subwindow_storyB : public PostcardAlbum {
public:
    void Init() override {
        PostcardAlbum::Init();
        CloseBt->onClick.Add(this, &subwindow_storyB::Close);
    }

    void Close() override {
        PostcardAlbum::Close();
        Framework::Send(Framework::Win_Game, Framework::Msg_ShipSetDot, Island());
    }

private:
    int TabOf(int island) const override { return island; }

    Framework::Field<Engine::Button> CloseBt{this, "close"};
};

}  // namespace Game
