// What the buildings list shows: a row for each building, locked or unlocked.
#pragma once

#include <string>

#include "Framework/UI/Component.h"

namespace Game {

struct ScenesItemProps : Framework::PropsOf<ScenesItemProps> {
    static void Describe(Framework::Bindings<ScenesItemProps>& bind);

    // The locked row.
    std::string l_partrait, l_name, l_rate;
    Engine::Action l_action;
    bool l_button = false, l_icon = false;
    // The unlocked row: its building, with the income, and its worker.
    std::string b_partrait, b_level, b_name, b_rate, b_cost, s_rate;
    Engine::Action b_action;
    bool b_button = false;
    std::string w_partrait, w_level, w_name, w_rate, w_cost;
    Engine::Action w_action;
    bool w_button = false;

    bool locked = true, unlocked = false;
    bool guid = false;  // the tutorial points at the star button
    int id = 0;
};

struct Component_SceneItem : Framework::Component<ScenesItemProps> {
    static constexpr Framework::ComponentAttribute kComponent{"UIPrefab/component/item"};
};

struct ScenesProps : Framework::PropsOf<ScenesProps> {
    static void Describe(Framework::Bindings<ScenesProps>& bind);

    Framework::PropsList<ScenesItemProps> CotentList;
};

}  // namespace Game
