// The panel that ends a timed trip: who came back from where, and with what. Both airship windows carry it; only the
// second kind shows it.
#pragma once

#include <string>

#include "Framework/UI/Props/PropsOf.h"

namespace Game {

struct CompletionProps : Framework::PropsOf<CompletionProps> {
    std::string cname, csname, csicon;  // the traveller and the airship
    std::string iname, iicon;           // the island
    std::string coinnum, heartnum;
    bool reward = false;  // an item came along
    std::string rewardicon, rewardicon1;
    bool coinaim = false, heartaim = false, rewardaim = false;  // the rewards fly up

    static void Describe(Framework::Bindings<CompletionProps>& bind) {
        bind.Text("cname", &CompletionProps::cname, "Title/name");
        bind.Text("csname", &CompletionProps::csname, "info/ship/name");
        bind.Sprite("csicon", &CompletionProps::csicon, "info/ship/icon");
        bind.Text("iname", &CompletionProps::iname, "info/island/name");
        bind.Sprite("iicon", &CompletionProps::iicon, "info/island/icon");
        bind.Text("coinnum", &CompletionProps::coinnum, "info/coin/num");
        bind.Text("heartnum", &CompletionProps::heartnum, "info/heart/num");
        bind.Show("reward", &CompletionProps::reward, "info/reward");
        bind.Sprite("rewardicon", &CompletionProps::rewardicon, "info/reward/icon");
        bind.Sprite("rewardicon1", &CompletionProps::rewardicon1, "info/reward/diamond");
        bind.Show("coinaim", &CompletionProps::coinaim, "info/coin/diamond");
        bind.Show("heartaim", &CompletionProps::heartaim, "info/heart/diamond");
        bind.Show("rewardaim", &CompletionProps::rewardaim, "info/reward/diamond");
    }
};

}  // namespace Game
