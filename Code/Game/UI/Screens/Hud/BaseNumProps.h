// What the HUD shows: its counters, the offered worker upgrade, two red dots and two collectibles' pictures.
#pragma once

#include <string>

#include "Framework/UI/Props/PropsOf.h"

namespace Game {

struct BaseNumProps : Framework::PropsOf<BaseNumProps> {
    std::string Coin, SecCoin, Population, Heart, Diamond;
    std::string portrait, level, name, rise, cost;
    bool s_tip = false;    // on the buildings button
    bool p_tip = false;    // on the people button
    bool upgrade = false;  // never set: an animator shows and hides the panel
    std::string icon;      // on the collect notice
    std::string collect;   // in flight

    static void Describe(Framework::Bindings<BaseNumProps>& bind);
};

}  // namespace Game
