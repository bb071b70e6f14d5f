// The chat overlay: the captain, or someone just recruited, speaks one line at a time. It also leads through the intro.
#pragma once

#include <deque>
#include <string>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Routines/Routine.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Framework/UI/AWindow.h"

namespace Game {

struct GuidProps : Framework::PropsOf<GuidProps> {
    bool dot = false;
    static void Describe(Framework::Bindings<GuidProps>& bind);
};

class windows_guid : public Framework::AWindow<GuidProps> {
public:
    void Init() override;

private:
    struct Line {
        int number;
        int speaker;  // the portrait's skin
        std::string key;
    };

    void RegisterActions() override;
    void ChatTip(int line);
    void ChatManBorn(int person);
    void ChatClick();
    void CanClick();

    void Say(Line line);
    Engine::Routine Type();
    Engine::Routine HearTheCan();
    void AwaitTap(bool waiting);
    void GoOnAfter(int line);
    void Finish(bool showHud);

    Framework::Field<Engine::Button> bg{this, "bg"};
    Framework::Field<Engine::Skeleton> role{this, "bg/role"};
    Framework::Field<Engine::Text> chat{this, "bg/chat"};
    Framework::Field<Engine::Button> mask{this, "mask"};
    Engine::Handle<Engine::Node> Can;
    std::string tmp;  // the whole line
    int index = 0;    // its number, and one more once it is typed out
    bool speaking_ = false;
    std::deque<Line> waiting_;  // lines that came while another was up
};

}  // namespace Game
