// The HUD, Win_Game: the counters, the buttons that open the other windows, the notices and the worker upgrade on
// offer. Whoever changes a currency changes the save state first and then sends the HUD its message. Its jobs are split
// over the files Hud*.cpp, as the headings below say.
#pragma once

#include <string>
#include <vector>

#include "Engine/Routines/Routine.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Framework/UI/AWindow.h"
#include "Game/UI/Screens/Hud/BaseNumProps.h"
#include "Game/UI/Screens/Hud/NoticeColumn.h"
#include "Game/World/Shared/GetCoinMsg.h"

namespace Game {

class windows_game : public Framework::AWindow<BaseNumProps> {
public:
    void Init() override;
    void Open() override;
    void Destroy() override;

private:
    template <class T>
    using Field = Framework::Field<T>;
    using Node = Engine::Node;
    using Button = Engine::Button;

    enum SubWindow { kBuildings, kPeople, kAchievements, kQuests, kSpecialInsect };

    // --- Buttons, and what is shown (windows_game.cpp).
    void RegisterActions() override;
    void AddSubWindows();
    void WireButtons();
    void OpenSubWindow(SubWindow which);
    void onSceneBtClick();
    void onPopBtClick();
    void SettingClick();
    void StorageClick();
    void onQuestClick();
    void onAchievementClick();
    void onStoreClick();
    void DiaClick();
    void onShipClick();
    void UIShow();
    void UIHide();
    void SceneBtShow();
    void SceneBtHide() { SceneBt->GetNode().SetActive(false); }
    void PopBtShow();
    void PopBtHide() { PopBt->GetNode().SetActive(false); }
    void StorageBtShow() { storage_->SetActive(true); }
    void FunctionShow() { functions_->SetActive(true); }
    void AchieveTip(bool shown) { achievements_->GetNode().Child(0).SetActive(shown); }
    void QuesetTip(bool shown) { quests_->GetNode().Child(0).SetActive(shown); }
    void ScenesTip(bool shown);

    // --- The counters (HudCounters.cpp).
    void ShowCounters();
    void SetCoin(bool closeBuildings = false);
    void SetSecCoin();
    void SetPopulation();
    void SetHeart();
    void SetDiamond();
    void Count(Engine::Tween& tween, float& from, float to, std::string BaseNumProps::*counter,
               std::string (*format)(float));
    void onCoinChange();

    // --- The worker upgrade (HudUpgrade.cpp).
    void SetUpgrade();
    void onUpgradeWorker();
    void pressedUpgradeWorker();

    // --- The notices (HudNotices.cpp).
    void BoardIn(bool withDot);
    void BoardOut();
    void JourenyIn() { notices_.SlideIn(*Journey); }
    void JourenyOut() { notices_.SlideOut(*Journey); }
    void RewardIn() { notices_.SlideIn(*Reward); }
    void RewardOut() { notices_.SlideOut(*Reward); }
    void PartyIn() { notices_.SlideIn(*party); }
    void PartyOut() { notices_.SlideOut(*party); }
    // Shown from a save that failed until one succeeds, or the player has seen it and tapped it away.
    void ShowSaveTrouble(bool failing) { failing ? notices_.SlideIn(*unsaved_) : notices_.SlideOut(*unsaved_); }
    void CollectIn(Engine::Vec2 buildingAndPicture);
    void CollectOut(Engine::Vec2 buildingAndPicture);
    void ShowWaitingCollectible();
    void BoardClick();
    void JourneyClick();
    void RewardClick();
    void CollectClick();
    void PartyClick();

    // --- The trip, the advertisement's cooldown and the speed-up (HudTimers.cpp).
    void ShipUI(bool shown);
    void ShipProgress(const Framework::UIMessageData& total);
    void Diabt();
    Engine::Routine AdCD();
    void SetSpeedUp();
    void ShowSpeedUp();

    // --- What flies in from the world (HudFlights.cpp).
    void SetCoinAnim(const GetCoinMsg& flight);
    void SetCollectAnim(const GetCoinMsg& flight);
    void StoreCollectible();
    void LandFlights();

    // --- What the start had to do to a damaged save, said once a run (HudSaveNote.cpp).
    void ShowSaveNote();
    void CloseSaveNote();

    Field<Node> Top{this, "Top"};
    Field<Button> setting{this, "Top/BG/setting"};
    Field<Button> heart{this, "Top/BG/heart"};
    Field<Button> coinbt{this, "Top/BG/coin/circle/coin"};
    Field<Button> diamond{this, "Top/BG/diamond"};
    Field<Engine::Text> coin{this, "Top/BG/coin/Text"};
    Field<Node> Board{this, "Top/Board"};
    Field<Node> Journey{this, "Top/journey"};
    Field<Node> Reward{this, "Top/reward"};
    Field<Node> collect{this, "Top/collect"};
    Field<Node> party{this, "Top/party"};
    Field<Node> unsaved_{this, "Top/unsaved"};
    Field<Node> Bottom{this, "Bottom"};
    Field<Button> SceneBt{this, "Bottom/Scenes"};
    Field<Button> PopBt{this, "Bottom/People"};
    Field<Button> upgradebtn{this, "Bottom/Upgrade/button"};
    Field<Node> collection{this, "collection"};

    Field<Node> coinIcon_{this, "#0/#0/#2"};
    Field<Node> functions_{this, "Top/#1"};
    Field<Button> quests_{this, "Top/#1/#0"};
    Field<Button> achievements_{this, "Top/#1/#1"};
    Field<Button> store_{this, "Top/#1/#2/#0"};
    Field<Button> diamondAd_{this, "Top/#1/#2/#1"};
    Field<Node> ship_{this, "Top/#2"};
    Field<Node> boardDot_{this, "Top/Board/#3"};
    Field<Node> storage_{this, "Bottom/#3"};
    Field<Node> speedUp_{this, "#7"};
    Field<Node> saveMended_{this, "SaveMended"};
    Field<Node> saveLost_{this, "SaveLost"};
    Field<Node> saveWentBack_{this, "SaveWentBack"};

    // What each counter was last sent towards, and its way there.
    float oldcoin = 0, oldseccoin = 0, oldheart = 0, olddiamond = 0;
    Engine::Tween mCoinSequence, mSecCoinSequence, mHeartSequence, mDiamondSequence;
    int index = 0;  // the building whose worker is on offer

    // The collectibles that wait, oldest first: their picture numbers, and the buildings they wait at.
    std::vector<int> CollectList, CollectidList;

    NoticeColumn notices_;
    Engine::Tween collectibleFlight_;
    bool firstEverInFlight_ = false;  // the collectible that brings on the first commission
    bool adCoolingDown_ = false;
    Engine::Tween saveNoteTimer_;
};

}  // namespace Game
