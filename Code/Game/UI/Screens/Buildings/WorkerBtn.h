// The worker button of a row of the buildings list: while it is held, it asks the list for one upgrade after another.
#pragma once

#include "Framework/UI/UIManager.h"
#include "Game/UI/Shared/HoldButton.h"

namespace Game {

class WorkerBtn : public HoldButton {
public:
    void Setindex(int i) { index = i; }

private:
    void Repeat() override { Framework::Send(Framework::Win_Game, Framework::Msg_WorkBtn, index); }

    int index = 0;  // the row
};

}  // namespace Game
