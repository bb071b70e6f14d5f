/*
 * Shows the staged rewards, lets the player claim the next one, and tells the HUD and the world's
 * billboard when one is due. Two numbers drive it: RewardIndex, the next stage to claim, and the
 * count of unlocked buildings, which is compared with the stage's entry in boardlist. The window
 * keeps no progress of its own, so a claim ends in UnlockMsg, which works out the rows and the
 * progress again. Claiming takes two steps, ShowReward and then Claim.
 */
#include "Game/UI/Collection/Billboard/subwindow_billboard.h"
#include "Game/Data/Saves.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Sprite.h"
#include "Engine/UI/Image.h"
#include "Framework/Resources/VnResources.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/AppSettings.h"
#include "Game/Data/ConfigData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Limits.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/World/Buildings/Buildings.h"
#include "Game/World/Shared/WorldParts.h"
#include "Game/World/Unlocks/Stages.h"

namespace Game {
namespace {

using namespace Engine;
using namespace Framework;

constexpr ChildPath kBoardMarker{0, 1};
constexpr int kMarkerGlow = 0, kMarkerPin = 1;

struct RowLook {
    Color color;
    const char* sign;
};
constexpr RowLook kClaimed{{1, 1, 1, 1}, "image/BoardItem/unlock"};
constexpr RowLook kReachable{{0.9686f, 0.8823f, 0.7686f, 1}, "image/BoardItem/selected"};
constexpr RowLook kLocked{{0.898f, 0.898f, 0.898f, 1}, "image/BoardItem/lock"};

// Doubles as the number of stages claimed, so it equals kBillboardStageCount once all of them are.
int NextStage() { return DataAsset::Instance().RewardIndex; }
int BuildingsFor(int stage) { return ConfigData::Instance().boardlist.at(stage); }
// The range is tested first, because after the last claim NextStage is one past the final stage,
// and boardlist.at throws for an index it does not have.
bool IsEarned(int stage) { return stage < kBillboardStageCount && UnlockedCount() >= BuildingsFor(stage); }

}  // namespace

void BoardItemProps::Describe(Bindings<BoardItemProps>& bind) {
    bind.ImageColor("color", &BoardItemProps::color, "bg");
    bind.Sprite("icon", &BoardItemProps::icon, "bg/icon");
    bind.Sprite("statu", &BoardItemProps::statu, "bg/statu");
    bind.Text("title", &BoardItemProps::title, "bg/title");
    bind.Text("need", &BoardItemProps::need, "bg/need");
    bind.Show("shadow", &BoardItemProps::shadow, "shadow");
}

void BillboardProps::Describe(Bindings<BillboardProps>& bind) {
    bind.Children("Boardlist", &BillboardProps::Boardlist, "BG/stages/reward");
    bind.Interactable("button", &BillboardProps::button, "BG/Button");
    bind.Sprite("icon", &BillboardProps::icon, "confirmwindow/bg/icon");
    bind.Text("des", &BillboardProps::des, "confirmwindow/bg/des");
}

void subwindow_billboard::RegisterActions() {
    On(Msg_Billboard, &subwindow_billboard::BoardClick);
    On(Msg_BoardChange, &subwindow_billboard::UnlockMsg);
}

void subwindow_billboard::Init() {
    Popup::Init();
    // Set before UnlockMsg below, which reaches for it.
    Billboard = WorldRoot().At("Island/Billboard");
    GetBt->onClick.Add(this, &subwindow_billboard::ShowReward);
    RewardBt->onClick.Add(this, &subwindow_billboard::Claim);
    // One component and one entry per stage, in step, as DrawRows finds a row by its stage number.
    for (int stage = 0; stage < kBillboardStageCount; ++stage) {
        CreateComponent<Component_BoardItem>(*reward);
        Props->Boardlist.Add();
    }
    UnlockMsg();
}

// With `open` false the camera only turns to the billboard, and the window stays as it is.
void subwindow_billboard::BoardClick(bool open) {
    if (GameManager::Inst().GetChatGuid()) return;
    if (!open) {
        GameManager::Inst().LookAt(*Billboard, 1);
        return;
    }
    Open();
    AnalysicManager::Inst().Event_Ca(AppSettings::Instance().tokens.billboardOpen);
    AudioManager::Inst().PlaySound(Sound::kMenu);
}

void subwindow_billboard::UnlockMsg() {
    DrawRows();
    RefreshProgress();
    SetProps();
}

void subwindow_billboard::ShowReward() {
    if (!IsEarned(NextStage())) return;
    Rewardwindow->SetActive(true);
    Props->Set(&BillboardProps::icon, Stages::Picture(NextStage()));
    Props->Set(&BillboardProps::des, Stages::DescriptionKey(NextStage()));
    SetProps();
}

void subwindow_billboard::Claim() {
    // The window closes before the check below, so a press with nothing to claim still shuts it.
    Rewardwindow->SetActive(false);
    Close();
    GameManager::Inst().SetonCameraMove();
    const int stage = NextStage();
    if (!IsEarned(stage)) return;
    switch (stage) {
        case UnlockStage::kAirship: Stages::RepairAirship(); break;
        case UnlockStage::kInsectIsland: Stages::OpenInsectIsland(); break;
        case UnlockStage::kSecondIsland: Stages::SightSecondIsland(); break;
        default: Stages::AddScenery(stage);
    }
    // Moves on only after the stage's own effect. With RewardIndex 2 and that stage granted, it
    // becomes 3, and UnlockMsg then draws row 2 as claimed.
    ++DataAsset::Instance().RewardIndex;
    MarkSpentOrGranted();
    UnlockMsg();
}

void subwindow_billboard::DrawRows() {
    for (int stage = 0; stage < kBillboardStageCount; ++stage) {
        const bool claimed = stage < NextStage();
        // A later stage is lit too once its buildings are there, though only the next one can be
        // claimed.
        const bool lit = claimed || IsEarned(stage);
        const RowLook& look = claimed ? kClaimed : lit ? kReachable : kLocked;
        const std::string number = std::to_string(stage + 1);
        const int needed = BuildingsFor(stage);

        BoardItemProps& row = Props->Change(&BillboardProps::Boardlist)[stage];
        row.color = look.color;
        row.statu = look.sign;
        row.icon = "image/BoardItem/" + number;
        row.title = Stages::TitleKey(stage);
        // A lit row shows its need as just met. With 10 needed, 7 unlocked buildings give "7/10",
        // and 12 give "10/10".
        row.need = std::to_string(lit ? needed : UnlockedCount()) + "/" + std::to_string(needed);
        row.shadow = lit;
        // The fields above are written directly and not through Set, so the row is marked as
        // changed by hand.
        row.SetAllPropertyChanged();

        if (!lit) continue;
        const Node& marker = num->Child(stage);
        marker.Child(kMarkerGlow).SetActive(true);
        marker.Child(kMarkerPin).Get<Image>().sprite = VnResources::Load<Sprite>("image/BoardItem/bot1");
    }
}

void subwindow_billboard::RefreshProgress() {
    const int next = NextStage();
    // With all eight claimed, `next` is 8 and the bound stops at 7, the last stage.
    for (int stage = 0; stage <= std::min(next, kBillboardStageCount - 1); ++stage) {
        if (stage < next || IsEarned(stage)) progress->Child(stage).SetActive(true);
    }
    const bool claimable = IsEarned(next);
    const bool first = next == UnlockStage::kAirship;
    Props->Set(&BillboardProps::button, claimable);
    Billboard->Get<Animator>().SetFlag("complete", claimable);
    Billboard->Child(kBoardMarker).SetActive(claimable && first);
    if (claimable) {
        // The HUD gets true only when the stage is kAirship, the same condition that shows the
        // marker on the billboard.
        Send(Win_Game, Msg_BoardIn, first);
    } else {
        Send(Win_Game, Msg_BoardOut);
    }
}

}  // namespace Game
