// What the people window shows: the candidate, and the five families with their members.
#pragma once

#include <string>

#include "Engine/Core/Math.h"
#include "Framework/UI/Component.h"

namespace Game {

// One person's row, holding display text and sprite paths already formatted by FillRow, which
// rebuilds them from the record that id points to.
struct TinyItemProps : Framework::PropsOf<TinyItemProps> {
    std::string sex, face, name, des, num, rate1, rate2, rate3;
    float fillamount = 0;
    Engine::Color color;
    // The position in the list, not the person's table id. AddRow sets it once, so people may be
    // appended, but removing or sorting them would make rows show somebody else.
    int id = 0;  // in DataAsset::LToyman

    static void Describe(Framework::Bindings<TinyItemProps>& bind);
};

struct Component_TinyItem : Framework::Component<TinyItemProps> {
    static constexpr Framework::ComponentAttribute kComponent{"UIPrefab/component/tinymanitem"};
};

// One family's section. AddRow adds an entry to Itemlist together with a node in the section, so
// the two stay in step.
struct FamilyProps : Framework::PropsOf<FamilyProps> {
    Framework::PropsList<TinyItemProps> Itemlist;
    std::string num, tip;
    float fillamount = 0;

    static void Describe(Framework::Bindings<FamilyProps>& bind);
};

struct ManProps : Framework::PropsOf<ManProps> {
    std::string name, gold, heart, energy, family, cost, des, fname;
    // Set once in SetUpOnce, to call Recruit.
    Engine::Action action;
    // True while a candidate is on offer and the coins suffice; CoinChange keeps it up to date.
    bool button = false;
    Framework::PropsList<FamilyProps> ItemList;

    static void Describe(Framework::Bindings<ManProps>& bind);
};

}  // namespace Game
