/*
 * Runs a chain of quests, one at a time. The save holds the current quest's id and count;
 * ReadQuest() looks up its kind, target and text. Msg_Quest raises the count through
 * UpdateQuest(), and ShowProgress() enables the claim button once the target is reached. A claim
 * moves the id on, reads the next quest and pays the diamonds.
 */
#include "Game/UI/Collection/Progress/subwindow_quest.h"

#include <algorithm>

#include "Framework/UI/UIManager.h"
#include "Game/Data/ConfigData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Rows.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/UI/Collection/Progress/Progress.h"
#include "Game/UI/Shared/Effects.h"
#include "Game/World/Shared/Purse.h"

namespace Game {

using namespace Framework;

namespace {

constexpr int kQuestDiamonds = 10;

void ReportCompleted(int id) {
    AnalysicManager& analytics = AnalysicManager::Inst();
    // Find() gives null for a quest without a token; such a quest is reported to Event_FireBase
    // alone.
    if (const std::string* token = ConfigData::Instance().Adjust_Quest.Find(id)) analytics.Event_Ca(*token);
    analytics.Event_FireBase("quest_window", "complete quest", std::to_string(id), id, id + 1);
}

}  // namespace

void QuestProps::Describe(Bindings<QuestProps>& bind) {
    bind.Text("des", &QuestProps::des, "BG/des");
    bind.Text("num", &QuestProps::num, "BG/progress/num");
    bind.Fill("fillamout", &QuestProps::fillamout, "BG/progress/bar");
    bind.Interactable("button", &QuestProps::button, "BG/Button");
}

void subwindow_quest::Init() {
    Popup::Init();
    InitWindow();
}

void subwindow_quest::InitWindow() {
    complete->onClick.Add(this, &subwindow_quest::QuestComplete);
    if (ReadQuest()) {
        ShowProgress();
    } else {
        Props->Set(&QuestProps::des, "Quest.AllDone");
        Props->Set(&QuestProps::fillamout, 1);
        SetProps();
    }
}

void subwindow_quest::Closed() {
    Popup::Closed();
    diamond->SetActive(false);
}

void subwindow_quest::UpdateQuest(QuestKind kind) {
    int& number = DataAsset::Instance().Quest.number;
    // Counting stops at the target: with a target of 5, the fifth event makes the quest claimable
    // and a sixth is ignored. If no quest was left at start-up, target is still 0 and nothing is
    // counted.
    if (kind != Props->type || number >= Props->target) return;
    ++number;
    ShowProgress();
}

void subwindow_quest::QuestComplete() {
    DataAsset& data = DataAsset::Instance();
    AudioManager::Inst().PlaySound(Sound::kDiamondCollect);
    // Reports the finished quest's id and moves the save on to the next in one step, so
    // ReadQuest() has to follow it.
    ReportCompleted(data.Quest.id++);

    if (ReadQuest()) {
        // The worker's level counts, not the upgrades since the quest began.
        const bool byLevel = Props->type == QuestKind::kFirstWorkerUpgrade && !data.LScenes.empty();
        // With a target of 5, a first worker at level 3 starts the quest at 3, and one at level 7
        // starts it at 5, claimable at once.
        data.Quest.number = byLevel ? std::min(data.LScenes.front().m_level, Props->target) : 0;
        ShowProgress();
    } else {
        SetClaimable(false);
    }

    GainDiamonds(kQuestDiamonds);
    ReplayEffect(*diamond);
}

bool subwindow_quest::ReadQuest() {
    const auto row = Data::FindRow<Data::Quest>(DataAsset::Instance().Quest.id);
    if (!row) return false;
    // The kind and the target have no binding, so they are assigned directly. When no row is
    // found, Props keeps its old values.
    Props->type = static_cast<QuestKind>(static_cast<int>(row->Type));
    Props->target = static_cast<int>(row->Target);
    Props->Set(&QuestProps::des, row->Description);
    return true;
}

void subwindow_quest::ShowProgress() {
    const Progress progress{DataAsset::Instance().Quest.number, Props->target};
    Props->Set(&QuestProps::num, progress.Text());
    Props->Set(&QuestProps::fillamout, progress.Fill());
    SetClaimable(progress.Reached());
}

// Button and tip are set together here, so that both tell the same state.
void subwindow_quest::SetClaimable(bool claimable) {
    Props->Set(&QuestProps::button, claimable);
    SetProps();
    Send(Win_Game, Msg_QuestTip, claimable);
}

}  // namespace Game
