// The window of the second kind of airship, whose trips simply take time and then pay coins, hearts and perhaps an
// item. It is made to be a sub-window of the HUD over "UIPrefab/ShipWindowB"; the shipped game uses the first kind.
#pragma once

#include <string>

#include "Engine/Routines/Routine.h"
#include "Game/UI/Travel/Airship/AirshipWindow.h"
#include "Game/UI/Travel/Airship/CompletionProps.h"

namespace Game {

class ShipControllerB;

struct ShipPropB : Framework::PropsOf<ShipPropB> {
    std::string eggnum, storynum, specialnum, btntext;
    std::string num;  // the page of people
    bool btn = false, ebtn = false;
    CompletionProps complete;

    static void Describe(Framework::Bindings<ShipPropB>& bind);
};

class subwindow_shipB : public Framework::AWindow<ShipPropB, AirshipWindow> {
public:
    // ShipDataB::rewardtype.
    enum Item : int { kNoItem = 0, kPostcard = 1, kEgg = 2, kSpecialMan = 3 };

    void Init() override;

private:
    void RegisterActions() override;
    void OpenUI(bool showGuide);
    void onValueChanged(bool onMap);
    void AdCallback(const std::string& placement);
    static ShipControllerB& Airship();

    // --- The map.
    void ShowMap();
    void SetIsland(int island);
    void SetDot(int island) { SetStoryDot(island); }
    void SetStoryDot(int island);
    void OpenStory();

    // --- The departure.
    void GoToIsland() override;
    void ShowChoice();
    void ResumeEnergy();
    void StartOff() override;
    static void SetTravelData();
    static void GetRewardindex();

    // --- The return (subwindow_shipBReturn.cpp).
    void SetComplete();
    void DoubleReward();
    void OnComplete();
    void SetCollecting(bool collecting);
    Engine::Routine Finish();
    void Reward();

    CoinType creward, hreward;
    bool collecting_ = false;

    Field<Node> story{this, "BG/journey/map/info/info/line2/icon/icon"};
    Field<Node> role{this, "complete/Title/bg/role"};
    Field<Button> ebtn{this, "GoWindow/BG/ebtn"};
    Field<Button> complete{this, "complete/complete"};
    Field<Button> AD{this, "complete/Button"};
    Field<Button> cclose{this, "complete/Title/close"};
    Field<Button> tclose{this, "trip/Title/close"};
};

}  // namespace Game
