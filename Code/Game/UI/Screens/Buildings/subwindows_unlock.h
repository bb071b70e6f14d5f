// The window in which a building is bought: what it is, what it earns, the gifts that come with it, and its price.
#pragma once

#include <string>

#include "Game/UI/Shared/Popup.h"

namespace Game {

struct UnlcokProps : Framework::PropsOf<UnlcokProps> {
    static void Describe(Framework::Bindings<UnlcokProps>& bind);

    bool unlock = true;
    bool board = false;  // the billboard's part, which is never shown
    std::string build, name, rate;
    std::string num1, num2;  // the hearts and the diamonds that are granted
    std::string cost;
    bool button = false;
};

class subwindows_unlock : public Popup<UnlcokProps> {
public:
    void Init() override;
    void Close() override;
    void Closed() override { Close(); }

private:
    void RegisterActions() override;
    void onOpenInit(int building);
    void UnlockClick();

    Framework::Field<Engine::Button> unlockButton_{this, "BG/unlock/Button"};
    int index = 0;  // of the building on offer
};

}  // namespace Game
