/*
 * Ties the properties of the people screens to nodes of their layouts. Each Describe gives a
 * property's key, its member and the path of the node that shows it, so a node renamed in the
 * layout has to be renamed here too.
 */
#include "Game/UI/Screens/People/ManProps.h"

#include "Game/UI/Shared/Friendship.h"

namespace Game {

using namespace Framework;

void TinyItemProps::Describe(Bindings<TinyItemProps>& bind) {
    bind.Sprite("sex", &TinyItemProps::sex, "sex");
    bind.Text("name", &TinyItemProps::name, "name");
    bind.Text("des", &TinyItemProps::des, "des");
    BindFriendship(bind, "progress");
    // The node names run one behind the members: rate1 is shown by `rate`, rate2 by `rate1`, rate3
    // by `rate2`.
    bind.Text("rate1", &TinyItemProps::rate1, "info/rate");
    bind.Text("rate2", &TinyItemProps::rate2, "info/rate1");
    bind.Text("rate3", &TinyItemProps::rate3, "info/rate2");
}

void FamilyProps::Describe(Bindings<FamilyProps>& bind) {
    // Itemlist fills the children of `item`, one level below the family's own texts.
    bind.Children("Itemlist", &FamilyProps::Itemlist, "item");
    bind.Text("num", &FamilyProps::num, "info/progress/num");
    bind.Fill("fillamount", &FamilyProps::fillamount, "info/progress/bar");
    bind.Text("tip", &FamilyProps::tip, "info/tip");
}

void ManProps::Describe(Bindings<ManProps>& bind) {
    bind.Text("name", &ManProps::name, "BG/minman/name");
    // Here too the first node has no number: gold, heart and energy go to `rate`, `rate1` and
    // `rate2`.
    bind.Text("gold", &ManProps::gold, "BG/minman/rate");
    bind.Text("heart", &ManProps::heart, "BG/minman/rate1");
    bind.Text("energy", &ManProps::energy, "BG/minman/rate2");
    bind.Sprite("family", &ManProps::family, "BG/minman/family");
    bind.Text("cost", &ManProps::cost, "BG/minman/button/cost");
    bind.Click("action", &ManProps::action, "BG/minman/button");
    // Shares its node with `action` above: one says what a tap does, the other whether the button
    // takes it.
    bind.Interactable("button", &ManProps::button, "BG/minman/button");
    bind.Text("des", &ManProps::des, "BG/minman/des");
    bind.Text("fname", &ManProps::fname, "BG/minman/fname");
    bind.Children("ItemList", &ManProps::ItemList, "BG/family/ScrollView/Viewport/Content");
}

}  // namespace Game
