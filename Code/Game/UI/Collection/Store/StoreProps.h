// What the store shows in its two package panels and its voucher dialog. Texts are language keys or plain text.
#pragma once

#include <string>

#include "Framework/UI/Props/PropsOf.h"

namespace Game {

struct StoreProps : Framework::PropsOf<StoreProps> {
    // The panel of the packages 1 and 2.
    std::string picon, ptitle, pline1, pline2, pline3, picon2, picon3, price;
    // The panel of the packages 3 to 5, whose line 0 is something special.
    std::string sicon, stitle, sline0, sline1, sline2, sline3, sicon0, sicon2, sicon3, srice;
    // The voucher dialog.
    std::string ticon, tip, cost;
    bool Interactable = false;
    bool diashow = false;

    static void Describe(Framework::Bindings<StoreProps>& bind);
};

}  // namespace Game
