// The HUD's quest panel. It counts what the current quest asks for, open or not, and pays for it when it is claimed.
#pragma once

#include <string>

#include "Game/Data/Kinds.h"
#include "Game/UI/Shared/Popup.h"

namespace Game {

struct QuestProps : Framework::PropsOf<QuestProps> {
    QuestKind type = QuestKind::kFirstBuilding;
    int target = 0;  // 0 when there is no quest left
    std::string des;
    std::string num;
    float fillamout = 0;
    bool button = false;

    static void Describe(Framework::Bindings<QuestProps>& bind);
};

class subwindow_quest : public Popup<QuestProps> {
public:
    void Init() override;
    void Closed() override;

private:
    void RegisterActions() override { On(Framework::Msg_Quest, &subwindow_quest::UpdateQuest); }
    void InitWindow();
    void UpdateQuest(QuestKind kind);
    void QuestComplete();
    // False when the chain has ended.
    bool ReadQuest();
    void ShowProgress();
    void SetClaimable(bool claimable);

    Framework::Field<Engine::Button> complete{this, "BG/Button"};
    Framework::Field<Engine::Node> diamond{this, "BG/diamond"};
};

}  // namespace Game
