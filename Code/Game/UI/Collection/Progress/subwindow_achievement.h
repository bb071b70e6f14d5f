// The HUD's achievements panel: a row for each achievement, whose stages are claimed for diamonds one after another.
#pragma once

#include <string>

#include "Game/UI/Shared/Popup.h"

namespace Game {

struct AchieveItemProp : Framework::PropsOf<AchieveItemProp> {
    std::string icon;
    std::string des;
    std::string num;
    float fillamout = 0;
    std::string reward;
    Engine::Action action;
    bool button = false;
    int id = 0;

    static void Describe(Framework::Bindings<AchieveItemProp>& bind);
};

struct AchieveProps : Framework::PropsOf<AchieveProps> {
    Framework::PropsList<AchieveItemProp> CotentList;

    static void Describe(Framework::Bindings<AchieveProps>& bind);
};

class subwindow_achievement : public Popup<AchieveProps> {
public:
    void Init() override;
    void Open() override;
    void Closed() override;

private:
    void RegisterActions() override { On(Framework::Msg_Achievement, &subwindow_achievement::SetitemButton); }
    // The rows are built when they are first needed.
    void BuildOnce();
    void SetitemButton(int id);
    void Claim(int id);
    void SendTip() const;

    Framework::Field<Engine::Node> content{this, "BG/ScrollView/Viewport/Content"};
    bool firstopen = true;
};

}  // namespace Game
