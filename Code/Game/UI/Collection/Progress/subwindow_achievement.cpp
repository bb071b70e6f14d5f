/*
 * Lists the achievements and pays diamonds for their stages, one stage per claim. The save holds
 * the level and the count of each achievement, the configuration its targets and rewards; Fill()
 * joins the two into a row. A claim raises the level in the save and then passes through
 * SetitemButton(), the same refresh that Msg_Achievement triggers. SendTip() works from the save
 * alone, so it can report before any row exists.
 */
#include "Game/UI/Collection/Progress/subwindow_achievement.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "Framework/UI/UIManager.h"
#include "Game/Data/ConfigData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/LangManager.h"
#include "Game/UI/Collection/Progress/Progress.h"
#include "Game/UI/Shared/Effects.h"
#include "Game/World/Shared/Purse.h"

namespace Game {

using namespace Framework;

namespace {

struct Component_Achieve : Component<AchieveItemProp> {
    static constexpr ComponentAttribute kComponent{"UIPrefab/component/achieveitem"};
};

constexpr int kClaimEffect = 4;  // a row's child

int StageCount(int id) { return static_cast<int>(ConfigData::Instance().Achievelist.at(id).reward.size()); }

// Read from the save, so that it holds before the rows are built.
bool Claimable(int id) {
    const DataAsset::Achieve& saved = DataAsset::Instance().AchieveLevel.at(id);
    // The level test has to come first: with 3 stages all claimed, level is 3 and there is no
    // fourth target to read. The lists num and reward must be equally long.
    return saved.level < StageCount(id) &&
           saved.number >= ConfigData::Instance().Achievelist.at(id).num.at(saved.level);
}

// A row shows the stage to claim next, and the last one once all are claimed.
void Fill(AchieveItemProp& row) {
    const ConfigData::Achievement& achievement = ConfigData::Instance().Achievelist.at(row.id);
    const DataAsset::Achieve& saved = DataAsset::Instance().AchieveLevel.at(row.id);
    // With 3 stages, level 0 shows stage 0, and level 3 is held at stage 2. An achievement needs
    // at least one stage, or the index would be -1.
    const int stage = std::min(saved.level, StageCount(row.id) - 1);
    const Progress progress{saved.number, achievement.num.at(stage)};

    row.icon = achievement.icon;
    row.des = fmt::format("{} x{}", LangManager::Inst().GetText(achievement.des), progress.target);
    row.num = progress.Text();
    row.fillamout = progress.Fill();
    row.reward = fmt::format("x{}", achievement.reward.at(stage));
    row.button = Claimable(row.id);
    // The fields were assigned directly, not through Set(), so the whole row is marked as changed.
    row.SetAllPropertyChanged();
}

}  // namespace

void AchieveItemProp::Describe(Bindings<AchieveItemProp>& bind) {
    bind.Sprite("icon", &AchieveItemProp::icon, "bg/icon");
    bind.Text("des", &AchieveItemProp::des, "des");
    bind.Text("num", &AchieveItemProp::num, "progress/num");
    bind.Fill("fillamout", &AchieveItemProp::fillamout, "progress/bar");
    bind.Text("reward", &AchieveItemProp::reward, "Button/reward");
    bind.Click("action", &AchieveItemProp::action, "Button");
    bind.Interactable("button", &AchieveItemProp::button, "Button");
}

void AchieveProps::Describe(Bindings<AchieveProps>& bind) {
    bind.Contents<Component_Achieve>("CotentList", &AchieveProps::CotentList, "BG/ScrollView");
}

void subwindow_achievement::Init() {
    Popup::Init();
    SendTip();
}

void subwindow_achievement::Open() {
    Popup::Open();
    BuildOnce();
}

void subwindow_achievement::Closed() {
    Popup::Closed();
    // Hides the claim effects, so that none is still showing at the next opening.
    for (const auto& row : content->Children()) row->Child(kClaimEffect).SetActive(false);
}

void subwindow_achievement::BuildOnce() {
    if (!std::exchange(firstopen, false)) return;
    PropsList<AchieveItemProp>& rows = Props->Change(&AchieveProps::CotentList);
    for (int id = 0; id < std::ssize(ConfigData::Instance().Achievelist); ++id) {
        AchieveItemProp& row = rows.Add();
        // Rows are added in the order of the ids, so row n and child n both belong to id n.
        // SetitemButton() and Claim() index by that.
        row.id = id;
        row.action = [this, id] { Claim(id); };
        Fill(row);
    }
    SetProps();
    SendTip();
}

void subwindow_achievement::SetitemButton(int id) {
    // The message may come before the first Open(), when the list has no row to refresh yet.
    BuildOnce();
    Fill(Props->Change(&AchieveProps::CotentList)[id]);
    SetProps();
    SendTip();
}

void subwindow_achievement::Claim(int id) {
    // A reference into the save, so the increment below records the claim. The reward is read
    // before it: from level 0, reward 0 is paid and level becomes 1.
    int& level = DataAsset::Instance().AchieveLevel.at(id).level;
    AudioManager::Inst().PlaySound(Sound::kDiamondCollect);
    GainDiamonds(ConfigData::Instance().Achievelist.at(id).reward.at(level));

    if (++level < StageCount(id)) ReplayEffect(content->Child(id).Child(kClaimEffect));
    AnalysicManager::Inst().Event_FireBase("achivement_window", "完成成就", std::to_string(id), level - 1, level);
    SetitemButton(id);
}

void subwindow_achievement::SendTip() const {
    bool claimable = false;
    for (int id = 0; id < std::ssize(ConfigData::Instance().Achievelist); ++id) claimable = claimable || Claimable(id);
    // Sent for false as well, so that claiming the last open reward takes the tip back.
    Send(Win_Game, Msg_AchieveTip, claimable);
}

}  // namespace Game
