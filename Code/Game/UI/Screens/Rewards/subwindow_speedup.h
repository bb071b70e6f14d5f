// The balloon's offer: half a minute of fast production for an advertisement.
#pragma once

#include "Game/UI/Shared/AdPopup.h"

namespace Game {

class subwindow_speedup : public AdPopup<> {
public:
    subwindow_speedup();

private:
    void RegisterActions() override;
    void OpenUI(Engine::Node* balloon);
    void onAdCallBack();

    Engine::Handle<Engine::Node> reward;  // the balloon
};

}  // namespace Game
