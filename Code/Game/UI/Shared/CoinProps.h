// The props of a small flying picture: a coin, a star.
#pragma once

#include <string>

#include "Framework/UI/Props/PropsOf.h"

namespace Game {

struct CoinProps : Framework::PropsOf<CoinProps> {
    std::string icon;

    static void Describe(Framework::Bindings<CoinProps>& bind) { bind.Sprite("icon", &CoinProps::icon, "icon"); }
};

}  // namespace Game
