// The departure panel of both airship windows: the destination, the people twelve to a page, and the chosen one's
// bonuses and energy. The page counter and the buttons that start a trip belong to the window.
#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/UI/Button.h"
#include "Framework/UI/AWindow.h"
#include "Game/Data/DataAsset.h"

namespace Game {

struct PickerProps : Framework::PropsOf<PickerProps> {
    std::string islandicon, name;
    std::string rname, rate, rate1, energy;
    bool lack = false;

    static void Describe(Framework::Bindings<PickerProps>& bind);
};

class TinyManPicker : public Framework::AWindow<PickerProps> {
public:
    void Init() override;

    // Opens on the first page, with the first person chosen.
    void OpenFor(int island);
    // Shows the page and the chosen person as the save has them now.
    void SetTinyMan();

    // Null while there are no people.
    DataAsset::TinyMan* Chosen() const;
    static int PageCount();

    // The page, the choice or the chosen person's energy has changed.
    Engine::Event<> onChanged;
    int TinyManindex = 0;
    int page = 0;

private:
    void SetTinyManPage(int shown);
    void LeftClick();
    void RightClick();
    void TinyManClick(int slot);
    void ShowSlot(Engine::Node& slot, int index) const;

    Framework::Field<Engine::Node> prole{this, "BG/tinyman"};
    Framework::Field<Engine::Button> left{this, "BG/page/left"};
    Framework::Field<Engine::Button> right{this, "BG/page/right"};
};

}  // namespace Game
