/*
 * Ties the insect window's props to the nodes of its prefab, and lets callers set a numbered slot
 * without knowing its field names. Two tables of member pointers list the numbered fields: the
 * Describe methods walk them to build the bindings, and SetColour and SetTool index them to write.
 * A slot added to a table is therefore bound and settable at once, as long as the prefab has the
 * matching node.
 */
#include "Game/UI/Collection/Insects/InsectProps.h"

#include <fmt/core.h>

#include <array>

namespace Game {

using Framework::Bindings;

namespace {

// Holds member pointers and not values, so one table serves every PetItemProps.
struct ColourSlot {
    std::string PetItemProps::*icon;
    std::string PetItemProps::*name;
};
constexpr std::array<ColourSlot, 4> kColourSlots{{
    {&PetItemProps::icon1, &PetItemProps::name1},
    {&PetItemProps::icon2, &PetItemProps::name2},
    {&PetItemProps::icon3, &PetItemProps::name3},
    {&PetItemProps::icon4, &PetItemProps::name4},
}};

struct ToolSlot {
    std::string InsectProps::*icon;
    std::string InsectProps::*num;
    bool InsectProps::*dia;
};
constexpr std::array<ToolSlot, 3> kToolSlots{{
    {&InsectProps::icon1, &InsectProps::num1, &InsectProps::dia1},
    {&InsectProps::icon2, &InsectProps::num2, &InsectProps::dia2},
    {&InsectProps::icon3, &InsectProps::num3, &InsectProps::dia3},
}};

}  // namespace

// `id` has no binding: it is for the code and is not shown.
void InsectItemProps::Describe(Bindings<InsectItemProps>& bind) {
    bind.Show("selected", &InsectItemProps::selected, "selected");
    bind.Show("tip", &InsectItemProps::tip, "tip");
    bind.Sprite("icon", &InsectItemProps::icon, "role");
    bind.Click("action", &InsectItemProps::action, "bg");
}

void PetItemProps::SetColour(int skin, const std::string& picture, const std::string& label) {
    // Skins count from 1, so skin 3 is slot 2, which is icon3 and name3. Outside 1 to 4 `at`
    // throws, and that includes 0, whose -1 turns into a huge index.
    const ColourSlot& slot = kColourSlots.at(skin - 1);
    Set(slot.icon, picture);
    Set(slot.name, label);
}

void PetItemProps::Describe(Bindings<PetItemProps>& bind) {
    bind.Sprite("partrait", &PetItemProps::partrait, "partrait");
    bind.Text("name", &PetItemProps::name, "partrait/name");
    // `n` follows the table's order from 1, so the second slot binds "icon2" to "layout/item2".
    // Reordering the table would move the pictures to other nodes.
    for (int n = 1; const ColourSlot& slot : kColourSlots) {
        bind.Sprite(fmt::format("icon{}", n), slot.icon, fmt::format("layout/item{}", n));
        bind.Text(fmt::format("name{}", n), slot.name, fmt::format("layout/item{}/name", n));
        ++n;
    }
}

void InsectProps::SetTool(int button, const std::string& picture, int price) {
    const ToolSlot& slot = kToolSlots.at(button - 1);
    Set(slot.icon, picture);
    // A price of 25 shows "25" and the dia node. A price of 0 writes an empty text and hides the
    // node, which also clears what a paid tool left in the slot.
    Set(slot.num, price > 0 ? std::to_string(price) : "");
    Set(slot.dia, price > 0);
}

void InsectProps::Describe(Bindings<InsectProps>& bind) {
    const std::string page = "BG/bg/insect/";
    bind.Sprite("level", &InsectProps::level, page + "info/levelbg");
    bind.Sprite("level1", &InsectProps::level1, page + "info/level/image");
    bind.Text("name", &InsectProps::name, page + "info/name");
    bind.Text("des", &InsectProps::des, page + "info/tip");
    bind.Sprite("levelbg", &InsectProps::levelbg, page + "info");
    bind.Text("rate", &InsectProps::rate, page + "info/rate");
    // The rig and its skin go to the same node, "role".
    bind.Skeleton("icon", &InsectProps::icon, page + "role");
    bind.Skin("skin", &InsectProps::skin, page + "role");
    bind.Show("progress", &InsectProps::progress, page + "progress");
    bind.Slider("fillamout", &InsectProps::fillamout, page + "progress");
    bind.Text("num", &InsectProps::num, page + "progress/num");
    bind.Text("chat", &InsectProps::chat, page + "chat/content");
    bind.Show("bchat", &InsectProps::bchat, page + "chat");
    bind.Show("btnlist", &InsectProps::btnlist, page + "btnlist");
    for (int n = 1; const ToolSlot& slot : kToolSlots) {
        // For n = 2 this is "BG/bg/insect/btnlist/toolitem2/btn/", and the three nodes below hang
        // from it.
        const std::string button = fmt::format("{}btnlist/toolitem{}/btn/", page, n);
        bind.Sprite(fmt::format("icon{}", n), slot.icon, button + "icon");
        bind.Text(fmt::format("num{}", n), slot.num, button + "num");
        bind.Show(fmt::format("dia{}", n), slot.dia, button + "dia");
        ++n;
    }
    bind.Contents<Component_InsectItem>("Itemlist", &InsectProps::Itemlist, "BG/bg/ScrollView");
    bind.Contents<Component_PetItem>("PetItemlist", &InsectProps::PetItemlist, "BG/world/ScrollView");
}

}  // namespace Game
