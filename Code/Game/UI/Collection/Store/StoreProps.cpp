/*
 * Ties the fields of StoreProps to nodes of the store window, in three groups that match its two
 * package panels and its voucher dialog; a node that is renamed or moved needs its path changed
 * here too.
 */
#include "Game/UI/Collection/Store/StoreProps.h"

#include "Framework/UI/Props/Bindings.h"

namespace Game {

void StoreProps::Describe(Framework::Bindings<StoreProps>& bind) {
    bind.Sprite("picon", &StoreProps::picon, "PackageWindow/BG/icon");
    bind.Text("ptitle", &StoreProps::ptitle, "PackageWindow/BG/title/Text");
    bind.Text("pline1", &StoreProps::pline1, "PackageWindow/BG/line1/Text");
    bind.Text("pline2", &StoreProps::pline2, "PackageWindow/BG/line2/Text");
    bind.Text("pline3", &StoreProps::pline3, "PackageWindow/BG/line3/Text");
    bind.Sprite("picon2", &StoreProps::picon2, "PackageWindow/BG/line2/icon");
    bind.Sprite("picon3", &StoreProps::picon3, "PackageWindow/BG/line3/icon");
    bind.Text("price", &StoreProps::price, "PackageWindow/BG/buy/Text");

    bind.Sprite("sicon", &StoreProps::sicon, "SpecialWindow/BG/icon");
    bind.Text("stitle", &StoreProps::stitle, "SpecialWindow/BG/title/Text");
    bind.Text("sline0", &StoreProps::sline0, "SpecialWindow/BG/line0/Text");
    bind.Text("sline1", &StoreProps::sline1, "SpecialWindow/BG/line1/Text");
    bind.Text("sline2", &StoreProps::sline2, "SpecialWindow/BG/line2/Text");
    bind.Text("sline3", &StoreProps::sline3, "SpecialWindow/BG/line3/Text");
    bind.Sprite("sicon0", &StoreProps::sicon0, "SpecialWindow/BG/line0/icon");
    bind.Sprite("sicon2", &StoreProps::sicon2, "SpecialWindow/BG/line2/icon");
    bind.Sprite("sicon3", &StoreProps::sicon3, "SpecialWindow/BG/line3/icon");
    bind.Text("srice", &StoreProps::srice, "SpecialWindow/BG/buy/Text");

    // Interactable, cost and diashow all act on the confirm button: whether it can be pressed, its
    // text and its icon.
    bind.Sprite("ticon", &StoreProps::ticon, "TicketWindow/BG/icon");
    bind.Text("tip", &StoreProps::tip, "TicketWindow/BG/tip");
    bind.Interactable("Interactable", &StoreProps::Interactable, "TicketWindow/BG/confirm");
    bind.Text("cost", &StoreProps::cost, "TicketWindow/BG/confirm/cost");
    bind.Show("diashow", &StoreProps::diashow, "TicketWindow/BG/confirm/icon");
}

}  // namespace Game
