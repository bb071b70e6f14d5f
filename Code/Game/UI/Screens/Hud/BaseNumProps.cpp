/*
 * Ties the HUD's texts, pictures and red dots to their nodes by path, so that code elsewhere in
 * the HUD sets a field and calls SetProps without touching the nodes.
 */
#include "Game/UI/Screens/Hud/BaseNumProps.h"

namespace Game {

void BaseNumProps::Describe(Framework::Bindings<BaseNumProps>& bind) {
    // Coin and SecCoin share one panel: the amount is in Text, the income per second in Text2.
    bind.Text("Coin", &BaseNumProps::Coin, "Top/BG/coin/Text");
    bind.Text("SecCoin", &BaseNumProps::SecCoin, "Top/BG/coin/Text2");
    bind.Text("Population", &BaseNumProps::Population, "Top/BG/people/Text");
    bind.Text("Heart", &BaseNumProps::Heart, "Top/BG/heart/Text");
    bind.Text("Diamond", &BaseNumProps::Diamond, "Top/BG/diamond/Text");
    bind.Sprite("portrait", &BaseNumProps::portrait, "Bottom/Upgrade/bg/portrait");
    bind.Text("level", &BaseNumProps::level, "Bottom/Upgrade/bg/botbg/Text");
    bind.Text("name", &BaseNumProps::name, "Bottom/Upgrade/name");
    bind.Text("rise", &BaseNumProps::rise, "Bottom/Upgrade/add");
    bind.Text("cost", &BaseNumProps::cost, "Bottom/Upgrade/button/cost");
    bind.Show("s_tip", &BaseNumProps::s_tip, "Bottom/Scenes/tip");
    bind.Show("p_tip", &BaseNumProps::p_tip, "Bottom/People/tip");
    bind.Show("upgrade", &BaseNumProps::upgrade, "Bottom/Upgrade");
    bind.Sprite("icon", &BaseNumProps::icon, "Top/collect/icon");
    // Binds only the picture; SetCollectAnim shows and moves the node itself.
    bind.Sprite("collect", &BaseNumProps::collect, "collection");
}

}  // namespace Game
