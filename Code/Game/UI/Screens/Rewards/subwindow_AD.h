// Gives diamonds for an advertisement. It opens on top of the window in which the player ran short of them.
#pragma once

#include "Game/UI/Shared/AdPopup.h"

namespace Game {

class subwindow_AD : public AdPopup<> {
public:
    subwindow_AD();
    void Open() override;

private:
    void RegisterActions() override;
    void OpenUI();
    void onAdCallBack();
};

}  // namespace Game
