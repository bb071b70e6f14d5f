/*
 * Builds one row for each building and keeps the rows in step with the save state. Init creates
 * all rows as locked and then fills those already unlocked; Open fills them again before the
 * window shows. Coin and heart messages only switch buttons on or off, while FillRow rewrites the
 * texts and pictures of a row. The row index is shared by the list, unlockPrices_, LScenes and the
 * world's scenes, so their orders must agree. Unlocked buildings come first, which makes
 * UnlockedCount the index of the next one to buy.
 */
#include "Game/UI/Screens/Buildings/subwindows_scenes.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/Rows.h"
#include "Game/Managers/GuideManager.h"
#include "Game/UI/Screens/Buildings/WorkerBtn.h"
#include "Game/UI/Shared/LevelText.h"
#include "Game/World/Buildings/Buildings.h"

namespace Game {

using namespace Framework;

namespace {

using Row = ScenesItemProps;

// From a row's root.
constexpr ChildPath kUnlockedPart{0};
// Goes by child position, from the row's root through its unlocked part; moving nodes in the
// prefab breaks it.
constexpr ChildPath kWorkerButton{0, 2, 2};
constexpr const char* kLockedPicture = "partrait";
// The share of the income that a worker level adds.
constexpr float kWorkerGain = 0.1f;

}  // namespace

void subwindows_scenes::RegisterActions() {
    On(Msg_Coin, &subwindows_scenes::CoinChange);
    On(Msg_Heart, &subwindows_scenes::HeartChange);
    On(Msg_WorkBtn, &subwindows_scenes::WorkBtn);
}

void subwindows_scenes::Init() {
    Popup::Init();
    InitList();
    HeartChange();
}

// Adds the rows in the order of the data table and appends each price to unlockPrices_ in the same
// pass, so that a row and its price share an index. It must run once only, as it appends without
// clearing.
void subwindows_scenes::InitList() {
    for (const Data::Fscenes& building : Data::Select<Data::Fscenes>("Id < 15")) {
        const int index = Props->CotentList.Count();
        Row& row = Props->Change(&ScenesProps::CotentList).Add();
        row.ComponentType = &ComponentOf<Component_SceneItem>;
        row.id = index;
        row.Set(&Row::l_partrait, BuildingPicture(index));
        row.Set(&Row::l_name, building.Name);
        row.Set(&Row::l_rate, GameManager::CoinTypetToString(unlockPrices_.emplace_back(UnlockPrice(building))));
        // Only the first building can be bought from the start. The other rows stay disabled until
        // OfferNextBuilding reaches them.
        row.Set(&Row::l_button, index == 0);
        row.Set(&Row::l_icon, index == 0);
        row.Set(&Row::l_action, [this, index] { UnlockClick(index); });
        row.Set(&Row::b_action, [this, index] { StarClick(index); });
        row.Set(&Row::w_action, [this, index] { WorkerClick(index); });
        row.Set(&Row::locked, true);
        row.Set(&Row::guid, false);
        // The row's node has to exist before the next line can look up its worker button, hence a
        // SetProps for each row instead of one after the loop.
        SetProps();
        WorkerButton(index).Get<WorkerBtn>().Setindex(index);
    }
    for (int i = 0; i < UnlockedCount(); ++i) FillRow(i);
}

Row& subwindows_scenes::ChangeRow(int index) { return Props->Change(&ScenesProps::CotentList)[index]; }

Node& subwindows_scenes::WorkerButton(int index) const { return content_->Child(index).Child(kWorkerButton); }

// Copies a building's saved state into its row, which must be unlocked already, since at() throws
// for an index beyond LScenes. It leaves b_button and w_button alone; HeartChange and CoinChange
// decide those.
void subwindows_scenes::FillRow(int index) {
    const DataAsset& data = DataAsset::Instance();
    const DataAsset::Scenes& building = data.LScenes.at(index);
    Row& row = ChangeRow(index);
    row.locked = false;
    row.unlocked = true;
    row.guid = index == 0 && data.Sguide == DataAsset::GuideState::step7;
    row.b_partrait = BuildingPicture(index);
    row.b_level = LevelText(building.s_level);
    row.b_name = building.name;
    row.b_rate = GameManager::GetMul(building.s_level);
    row.b_cost = GameManager::CoinTypetToString(building.h_cost);
    row.s_rate = IncomeText(building.coin, building.time);
    row.w_partrait = WorkerPicture(index);
    row.w_level = LevelText(building.m_level);
    row.w_name = building.wname;
    // The gain shown is a tenth of the building's payout: 200 coins promise 20 more.
    row.w_rate = "+" + GameManager::CoinTypetToString(GameManager::Mul(building.coin, kWorkerGain));
    row.w_cost = GameManager::CoinTypetToString(building.m_cost);
    // The fields above were assigned directly, without Set, so all of them are marked as changed
    // here for SetProps to show them.
    row.SetAllPropertyChanged();
    SetProps();

    // The unlocked part is the taller one, and has a picture of its own.
    Node& view = content_->Child(index);
    view.size = view.Child(kUnlockedPart).size;
    view.At(kLockedPicture).SetActive(false);
}

void subwindows_scenes::Open() {
    for (int i = 0; i < UnlockedCount(); ++i) FillRow(i);
    HeartChange();
    CoinChange();
    Popup::Open();
}

void subwindows_scenes::Close() {
    Popup::Close();
    GameManager::Inst().SetonCameraMove();
}

void subwindows_scenes::Closed() {
    Popup::Closed();
    GuideManager::Inst().ChangeFSMState("step8Tostep7");
}

// Enables the star button of each row whose cost the hearts cover, then reports whether there was
// at least one. With no building unlocked the report is false.
void subwindows_scenes::HeartChange() {
    const DataAsset& data = DataAsset::Instance();
    bool anyStar = false;
    for (int i = 0; i < UnlockedCount(); ++i) {
        const bool affordable = GameManager::Greaterthan(data.Heart, data.LScenes[i].h_cost);
        ChangeRow(i).Set(&Row::b_button, affordable);
        anyStar |= affordable;
    }
    SetProps();
    Send(Win_Game, Msg_ScenesTip, anyStar);
}

void subwindows_scenes::CoinChange() {
    const DataAsset& data = DataAsset::Instance();
    for (int i = 0; i < UnlockedCount(); ++i) {
        ChangeRow(i).Set(&Row::w_button, GameManager::Greaterthan(data.Coin, data.LScenes[i].m_cost));
    }
    OfferNextBuilding();
    SetProps();
}

// A building that the world has not brought out yet cannot be bought from here either.
void subwindows_scenes::OfferNextBuilding() {
    GameManager& game = GameManager::Inst();
    const int next = UnlockedCount();
    // Once all buildings of the world are unlocked, there is no next one to offer.
    if (next >= game.Scenes->ChildCount()) return;
    const bool affordable = GameManager::Greaterthan(DataAsset::Instance().Coin, unlockPrices_.at(next));
    // Only the affordable case stops here. A building that is too expensive still goes on, so that
    // its button and the hint in the world are switched off.
    if (affordable && !game.Scenes->Child(next).ActiveInHierarchy()) return;
    Row& row = ChangeRow(next);
    row.Set(&Row::l_button, affordable);
    row.Set(&Row::l_icon, affordable);
    game.SetSceneBt(affordable);
}

// Closing frees the camera, so it comes before the window that takes it again.
void subwindows_scenes::UnlockClick(int index) {
    Close();
    LoadAndSend(Win_Unlock, Msg_Unlock, index);
}

void subwindows_scenes::StarClick(int index) {
    AudioManager::Inst().PlaySound(Sound::kUp);
    // The upgrade comes before FillRow, which reads the new level and cost from the save state.
    GameManager::Inst().UpdateScene(index);
    FillRow(index);
    Close();
}

// The release of a hold buys nothing more.
void subwindows_scenes::WorkerClick(int index) {
    if (!WorkerButton(index).Get<WorkerBtn>().pressdflag) WorkBtn(index);
}

// Buys one worker level, for a tap through WorkerClick as well as for each repeat of a hold, which
// arrives as Msg_WorkBtn with the row's index.
void subwindows_scenes::WorkBtn(int index) {
    AudioManager::Inst().PlaySound(Sound::kUp);
    WorkerButton(index).Get<ClipPlayer>().Play();
    GameManager::Inst().UpdateWorker(index);
    FillRow(index);
}

}  // namespace Game
