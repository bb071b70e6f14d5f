// The storage bag, Win_Bag: the collectibles in hand, a slot for each kind.
#pragma once

#include <string>

#include "Game/UI/Shared/Popup.h"

namespace Game {

struct BagItemProps : Framework::PropsOf<BagItemProps> {
    std::string icon;
    Engine::Color bcolor;  // of the slot
    Engine::Color color;   // of the icon
    std::string num;

    static void Describe(Framework::Bindings<BagItemProps>& bind);
};

struct StorageProps : Framework::PropsOf<StorageProps> {
    Framework::PropsList<BagItemProps> Itemlist;
    std::string totalnum;

    static void Describe(Framework::Bindings<StorageProps>& bind);
};

class subwindow_storage : public Popup<StorageProps> {
public:
    void Init() override;

private:
    void RegisterActions() override { On(Framework::Msg_Bag, &subwindow_storage::TinyManClick); }
    // Fills the slots and opens the bag.
    void TinyManClick();

    Framework::Field<Engine::Node> content{this, "BG/ScrollView/Viewport/Content"};
    Framework::Field<Engine::Node> empty{this, "BG/empty"};  // says how the bag fills
};

}  // namespace Game
