// What the insect window shows: the selected egg or insect, the list of them all, and the album.
#pragma once

#include <string>

#include "Framework/UI/Component.h"

namespace Game {

// One egg or insect in the list.
struct InsectItemProps : Framework::PropsOf<InsectItemProps> {
    bool selected = false;
    bool tip = false;  // it wants something
    std::string icon;
    Engine::Action action;
    int id = 0;  // index in DataAsset::LInsect

    static void Describe(Framework::Bindings<InsectItemProps>& bind);
};

struct Component_InsectItem : Framework::Component<InsectItemProps> {
    static constexpr Framework::ComponentAttribute kComponent{"UIPrefab/component/InsectItem"};
};

// One species in the album, with its four colours.
struct PetItemProps : Framework::PropsOf<PetItemProps> {
    std::string partrait, name;
    std::string icon1, name1, icon2, name2, icon3, name3, icon4, name4;
    int id = 0;  // species - 1

    void SetColour(int skin, const std::string& picture, const std::string& label);

    static void Describe(Framework::Bindings<PetItemProps>& bind);
};

struct Component_PetItem : Framework::Component<PetItemProps> {
    static constexpr Framework::ComponentAttribute kComponent{"UIPrefab/component/Petitem"};
};

struct InsectProps : Framework::PropsOf<InsectProps> {
    std::string level, level1;  // the badge, and the same on the level button
    std::string name, des, levelbg, rate;
    std::string icon, skin;  // the hatched insect's rig
    bool progress = false;
    float fillamout = 0;
    std::string num;
    std::string chat;
    bool bchat = false;
    bool btnlist = false;
    std::string icon1, icon2, icon3;
    std::string num1, num2, num3;
    bool dia1 = false, dia2 = false, dia3 = false;
    Framework::PropsList<InsectItemProps> Itemlist;
    Framework::PropsList<PetItemProps> PetItemlist;

    // The button 1, 2 or 3. A free tool has the price 0, and shows none.
    void SetTool(int button, const std::string& picture, int price);

    static void Describe(Framework::Bindings<InsectProps>& bind);
};

}  // namespace Game
