/*
 * Sets up the HUD and ties it to the rest of the game. RegisterActions maps messages to handlers,
 * WireButtons maps taps to them, and Init adds the sub-windows and catches up with timers and save
 * trouble that began earlier. Open then draws the present state from DataAsset and sends out what
 * has to appear with it. Most handlers only open a window or switch a node on or off, while the
 * notices, timers and the upgrade offer keep state of their own.
 */
#include "Game/UI/Screens/Hud/windows_game.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Saves.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GuideManager.h"
#include "Game/UI/Collection/Insects/subwindow_special.h"
#include "Game/UI/Collection/Progress/subwindow_achievement.h"
#include "Game/UI/Collection/Progress/subwindow_quest.h"
#include "Game/UI/Screens/Buildings/subwindows_scenes.h"
#include "Game/UI/Screens/Hud/SpeedUpTimer.h"
#include "Game/UI/Screens/People/subwindows_population.h"

namespace Game {

using namespace Framework;

namespace {

// From this level on, the first insect earns the special egg.
constexpr int kSpecialEggLevel = 2;

void PlayMenuSound() { AudioManager::Inst().PlaySound(Sound::kMenu); }

// For windows that need no message. Those that do go through LoadAndSend.
void LoadAndShow(WinEnum window) {
    UIManager::Inst().LoadWindow(window);
    UIManager::Inst().ShowWindow(window);
}

void Reveal(Node& node) {
    // The node is switched on before its clip is played.
    node.SetActive(true);
    node.Get<ClipPlayer>().Play();
}

}  // namespace

void windows_game::RegisterActions() {
    On(Msg_Coin, &windows_game::SetCoin);
    On(Msg_SecCoin, &windows_game::SetSecCoin);
    On(Msg_Population, &windows_game::SetPopulation);
    On(Msg_Heart, &windows_game::SetHeart);
    On(Msg_Diamond, &windows_game::SetDiamond);

    On(Msg_AchieveTip, &windows_game::AchieveTip);
    On(Msg_QuestTip, &windows_game::QuesetTip);
    On(Msg_ScenesTip, &windows_game::ScenesTip);
    On(Msg_Show, &windows_game::UIShow);
    On(Msg_Hide, &windows_game::UIHide);
    On(Msg_SceneShow, &windows_game::SceneBtShow);
    On(Msg_SceneHide, &windows_game::SceneBtHide);
    On(Msg_StorageShow, &windows_game::StorageBtShow);
    On(Msg_PopShow, &windows_game::PopBtShow);
    On(Msg_PopHide, &windows_game::PopBtHide);
    On(Msg_FuncionShow, &windows_game::FunctionShow);

    On(Msg_BoardIn, &windows_game::BoardIn);
    On(Msg_BoardOut, &windows_game::BoardOut);
    On(Msg_JourneyIn, &windows_game::JourenyIn);
    On(Msg_JourneyOut, &windows_game::JourenyOut);
    On(Msg_RewardIn, &windows_game::RewardIn);
    On(Msg_RewardOut, &windows_game::RewardOut);
    On(Msg_PartyIn, &windows_game::PartyIn);
    On(Msg_PartyOut, &windows_game::PartyOut);
    On(Msg_CollectIn, &windows_game::CollectIn);
    On(Msg_CollectOut, &windows_game::CollectOut);

    On(Msg_ShipUI, &windows_game::ShipUI);
    // Takes the whole message instead of a plain number, because the total may be absent.
    On(Msg_ShipProgress, &windows_game::ShipProgress);
    On(Msg_diabt, &windows_game::Diabt);
    On(Msg_SpeedTime, &windows_game::SetSpeedUp);

    // Sent by PressdBtn while the button is held. It goes past onUpgradeWorker, which turns away a
    // press with `pressdflag` set.
    On(Msg_Upgrade, &windows_game::pressedUpgradeWorker);
    On(Msg_CoinAnim, &windows_game::SetCoinAnim);
    On(Msg_CollectAnim, &windows_game::SetCollectAnim);
}

void windows_game::Init() {
    AddSubWindows();
    WireButtons();
    // The rest of the cooldown is kept in DataAsset, so a new HUD takes it up where it stood.
    if (DataAsset::Instance().DiamondAdTime > 0) Diabt();

    // A speed-up may have begun under the HUD that a change of language replaced.
    Service<SpeedUpTimer>().changed.Add(this, &windows_game::ShowSpeedUp);
    // The event tells only of later changes, so the present state is drawn once by hand.
    // SaveFailing below is asked for the same reason.
    ShowSpeedUp();
    SaveTroubleChanged().Add(this, &windows_game::ShowSaveTrouble);
    if (SaveFailing()) ShowSaveTrouble(true);
}

void windows_game::AddSubWindows() {
    // The enum value given here is the key by which OpenSubWindow finds the window again.
    AddSubWindow<subwindows_scenes>(kBuildings, "SceneWindow").Init();
    AddSubWindow<subwindows_population>(kPeople, "HumanWindow");  // it sets itself up
    AddSubWindow<subwindow_achievement>(kAchievements, "AchiveWindow").Init();
    AddSubWindow<subwindow_quest>(kQuests, "QuestWindow").Init();
    AddSubWindow<subwindow_special>(kSpecialInsect, "SpecialWindow").Init();
}

void windows_game::WireButtons() {
    SceneBt->onClick.Add(this, &windows_game::onSceneBtClick);
    PopBt->onClick.Add(this, &windows_game::onPopBtClick);
    upgradebtn->onClick.Add(this, &windows_game::onUpgradeWorker);
    setting->onClick.Add(this, &windows_game::SettingClick);
    storage_->Get<Button>().onClick.Add(this, &windows_game::StorageClick);
    Board->Get<Button>().onClick.Add(this, &windows_game::BoardClick);
    Journey->Get<Button>().onClick.Add(this, &windows_game::JourneyClick);
    Reward->Get<Button>().onClick.Add(this, &windows_game::RewardClick);
    collect->Get<Button>().onClick.Add(this, &windows_game::CollectClick);
    party->Get<Button>().onClick.Add(this, &windows_game::PartyClick);
    // A tap only takes the notice away. It slides in again when trouble is next reported.
    unsaved_->Get<Button>().onClick.Add(this, [this] { ShowSaveTrouble(false); });
    quests_->onClick.Add(this, &windows_game::onQuestClick);
    achievements_->onClick.Add(this, &windows_game::onAchievementClick);
    store_->onClick.Add(this, &windows_game::onStoreClick);
    diamondAd_->onClick.Add(this, &windows_game::DiaClick);
    ship_->Get<Button>().onClick.Add(this, &windows_game::onShipClick);
}

void windows_game::Open() {
    AWindow::Open();
    Transform->Get<ClipPlayer>().Play();
    ShowCounters();
    onCoinChange();

    const DataAsset& data = DataAsset::Instance();
    // Holds for a single insect of level 2 or more; with two insects the notice is not sent. A
    // notice already listed stays as it is, so opening again adds no second one.
    if (data.LInsect.size() == 1 && data.LInsect.front().level >= kSpecialEggLevel) Send(Win_Game, Msg_RewardIn);
    if (data.Sguide == DataAsset::GuideState::end) FunctionShow();
    // Compares by the order of GuideState's values: storage comes back from step9 on, while the
    // functions above wait for the end.
    if (data.Sguide >= DataAsset::GuideState::step9) StorageBtShow();
    // It sends the notice of a stage that can be claimed.
    UIManager::Inst().LoadWindow(Win_billboard);

    const bool travelling = data.shipdata.state == TripState::kTravelling;
    ship_->SetActive(travelling);
    // No total is passed, so the bar is measured against the default length until a progress
    // message brings one.
    if (travelling) ShipProgress(Msg_ShipProgress);

    // Opens only when the time away equals its cap, a cap that FamilyReward can raise.
    if (data.OfflineTime.time == data.OfflineTime.maxtime) {
        LoadAndSend(Win_Offline, Msg_OfflineReward, SceneRoot().Find("World/Island/insect/bee"));
    }

    ShowSaveNote();

    AudioManager& audio = AudioManager::Inst();
    audio.PlayMusic(Sound::kBg1);
    audio.PlayMusic1(Sound::kBg2);
    audio.PlayMusic2(Sound::kBg3);
}

void windows_game::Destroy() {
    // Flights are landed first, before the base class takes the window down.
    LandFlights();
    AWindow::Destroy();
}

void windows_game::OpenSubWindow(SubWindow which) {
    // A sub-window that is not found is passed over without a word.
    if (IWindow* window = GetSubWindow<IWindow>(which)) window->Open();
}

void windows_game::onSceneBtClick() {
    PlayMenuSound();
    OpenSubWindow(kBuildings);
    // Asked for on every tap, not only during the guide. The same goes for the People button and
    // its own step.
    GuideManager::Inst().ChangeFSMState("step7Tostep8");
}

void windows_game::onPopBtClick() {
    PlayMenuSound();
    OpenSubWindow(kPeople);
    GuideManager::Inst().ChangeFSMState("step4Tostep5");
}

void windows_game::SettingClick() { LoadAndShow(Win_Set); }

void windows_game::StorageClick() { LoadAndSend(Win_Bag, Msg_Bag); }

void windows_game::onQuestClick() {
    PlayMenuSound();
    OpenSubWindow(kQuests);
}

void windows_game::onAchievementClick() {
    PlayMenuSound();
    OpenSubWindow(kAchievements);
}

void windows_game::onStoreClick() {
    PlayMenuSound();
    LoadAndShow(Win_Shop);
}

void windows_game::DiaClick() {
    PlayMenuSound();
    LoadAndShow(Win_AD);
}

void windows_game::onShipClick() {
    PlayMenuSound();
    // The same message as from JourneyClick, but the journey notice stays in the column.
    LoadAndSend(Win_Ship, Msg_OpenShip, false);
}

void windows_game::UIShow() {
    // The two halves come back together and the opening clip plays again. UIHide switches them off
    // without a clip.
    Top->SetActive(true);
    Bottom->SetActive(true);
    Transform->Get<ClipPlayer>().Play();
}

void windows_game::UIHide() {
    Top->SetActive(false);
    Bottom->SetActive(false);
}

void windows_game::SceneBtShow() { Reveal(SceneBt->GetNode()); }

void windows_game::PopBtShow() { Reveal(PopBt->GetNode()); }

void windows_game::ScenesTip(bool shown) {
    // This tip goes through the bound properties and needs SetProps to reach the screen, unlike
    // the achievement and quest tips, which switch a child node directly.
    Props->Set(&BaseNumProps::s_tip, shown);
    SetProps();
}

}  // namespace Game
