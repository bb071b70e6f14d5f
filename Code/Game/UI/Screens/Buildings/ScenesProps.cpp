/*
 * Ties the fields of the buildings list's props to nodes of the interface, by path. A row has one
 * set of nodes for its locked state and another for its unlocked state, and two flags choose
 * between them. The window fills in the fields, and these bindings carry them to pictures, texts
 * and buttons. The paths must match the prefab's node names letter for letter, odd spellings
 * included.
 */
#include "Game/UI/Screens/Buildings/ScenesProps.h"

namespace Game {

void ScenesItemProps::Describe(Framework::Bindings<ScenesItemProps>& bind) {
    // This picture lies outside "lock", so the locked flag does not hide it; FillRow switches it
    // off by hand.
    bind.Sprite("l_partrait", &ScenesItemProps::l_partrait, "partrait/partrait");
    bind.Text("l_name", &ScenesItemProps::l_name, "lock/name");
    bind.Text("l_rate", &ScenesItemProps::l_rate, "lock/lock/rate");
    // The same node takes both the tap and the enabled state, so one button is bound twice.
    bind.Click("l_action", &ScenesItemProps::l_action, "lock/lock");
    bind.Interactable("l_button", &ScenesItemProps::l_button, "lock/lock");
    bind.Interactable("l_icon", &ScenesItemProps::l_icon, "lock/icon");

    bind.Sprite("b_partrait", &ScenesItemProps::b_partrait, "unlock/building/partrait/partrait");
    bind.Text("b_level", &ScenesItemProps::b_level, "unlock/building/partrait/bottom/Level");
    bind.Text("b_name", &ScenesItemProps::b_name, "unlock/building/name");
    bind.Text("b_rate", &ScenesItemProps::b_rate, "unlock/building/rise");
    bind.Text("b_cost", &ScenesItemProps::b_cost, "unlock/building/button/cost");
    bind.Text("s_rate", &ScenesItemProps::s_rate, "unlock/seccoin/rate");
    bind.Click("b_action", &ScenesItemProps::b_action, "unlock/building/button");
    bind.Interactable("b_button", &ScenesItemProps::b_button, "unlock/building/button");

    bind.Sprite("w_partrait", &ScenesItemProps::w_partrait, "unlock/worker/partrait/partrait");
    bind.Text("w_level", &ScenesItemProps::w_level, "unlock/worker/partrait/bottom/Level");
    bind.Text("w_name", &ScenesItemProps::w_name, "unlock/worker/name");
    bind.Text("w_rate", &ScenesItemProps::w_rate, "unlock/worker/rate");
    bind.Text("w_cost", &ScenesItemProps::w_cost, "unlock/worker/button/cost");
    bind.Click("w_action", &ScenesItemProps::w_action, "unlock/worker/button");
    bind.Interactable("w_button", &ScenesItemProps::w_button, "unlock/worker/button");

    // Two independent flags: whoever unlocks a row has to clear the one and set the other, or both
    // parts show, or neither.
    bind.Show("locked", &ScenesItemProps::locked, "lock");
    bind.Show("unlocked", &ScenesItemProps::unlocked, "unlock");
    bind.Show("guid", &ScenesItemProps::guid, "unlock/click");
}

void ScenesProps::Describe(Framework::Bindings<ScenesProps>& bind) {
    // Each entry of the list gets a row of its own, built from the Component_SceneItem prefab.
    bind.Contents<Component_SceneItem>("CotentList", &ScenesProps::CotentList, "BG/ScrollView");
}

}  // namespace Game
