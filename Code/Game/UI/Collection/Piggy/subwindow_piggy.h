// The piggy bank's window: pays out what the bank holds, three-fold after an advertisement, and sells larger banks.
#pragma once

#include <string>

#include "Game/UI/Shared/Popup.h"

namespace Game {

struct PiggyProps : Framework::PropsOf<PiggyProps> {
    std::string icon, level, get_text, ad_text, coins, golds;
    float progress = 0;
    // The level-up panel: this level on the left, the next on the right, and the price.
    std::string llevel, licon, lnum, lrate, rlevel, ricon, rnum, rrate, num;

    static void Describe(Framework::Bindings<PiggyProps>& bind);
};

class subwindow_piggy : public Popup<PiggyProps> {
public:
    subwindow_piggy() : Popup("BG/Title/close") {}
    void Init() override;

private:
    void RegisterActions() override;
    void onPiggyClick();
    void ShowBank();
    void GetClick();
    void AdClick();
    void onAdCallBack(const std::string& placement);
    void LevelUpOpen();
    void LevelUpClose();
    void LevelUpClick();
    void FlashDia();

    Framework::Field<Engine::Button> Get{this, "BG/Get"};
    Framework::Field<Engine::Button> Ad{this, "BG/Ad"};
    Framework::Field<Engine::Button> LevelupBt{this, "BG/screen/level_up"};
    Framework::Field<Engine::Node> LevelUp{this, "LevelUp"};
    Framework::Field<Engine::Button> LevelCloseBt{this, "LevelUp/BG/Title/close"};
    Framework::Field<Engine::Button> Btn{this, "LevelUp/BG/Button"};
    Framework::Field<Engine::Node> tip{this, "LevelUp/BG/tip"};
};

}  // namespace Game
