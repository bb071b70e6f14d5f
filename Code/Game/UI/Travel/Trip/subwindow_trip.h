// The part of the airship window in which a trip is played: the traveller meets one event after another, their stars
// fill a box, and opening the box ends the trip. Its jobs are split over three files, as the headings below say.
#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Framework/UI/AWindow.h"
#include "Game/Data/CoinType.h"
#include "Game/UI/Travel/Trip/TripProps.h"

namespace Game {

class subwindow_trip : public Framework::AWindow<TripProps> {
public:
    void Init() override;
    void Open() override;

private:
    template <class T>
    using Field = Framework::Field<T>;
    using Node = Engine::Node;
    using Button = Engine::Button;
    using Skeleton = Engine::Skeleton;

    // --- The events, the guide and the traveller's energy (subwindow_trip.cpp).
    void RegisterActions() override;
    void InitWindow();
    void SetStep1();
    void EventClick(int idex);
    void ShowEvent();
    void ShowTime();
    void SetSetp2();
    Engine::Routine RewardBtn();
    void guid1click();
    void guid2click();
    void guid3click();
    void ShowEnergy();
    void onAdReady();
    void ResumeEnergy();
    void AdCallback(const std::string& placement);

    // --- The stars (TripStars.cpp).
    void StarRewardClick();
    void FlyStar(int points, Engine::Action onArrival = {});
    void SetBoxStar();
    void SetBoxLevel(int level);
    void BoxbtnClick();
    void HCloseClick();
    static std::string StarPicture(int number);
    static std::string BoxSkin(int level);

    // --- Opening the box (TripBox.cpp).
    void InitBox();
    void OpenClick();
    void CloseClick();
    void Box1btnClick();
    Engine::Routine SetRewardAim();
    void SetReward();
    Prize GetReward2Type();
    int GetReard2Index(Prize type);
    void SetRewardItem(Prize type, int index);
    void GrantRoomItem(int index, BoxItemProps& slot);
    std::string SetItemToGold(int index);
    void onItemClick(int index);
    void Box2btnClick();

    Field<Node> guid1{this, "guid1"}, guid2{this, "guid2"}, guid3{this, "guid3"};
    Field<Node> guidclick{this, "BG/step1/event/click"};
    Field<Button> ebtn{this, "BG/step1/ebtn"};
    Field<Button> event1btn{this, "BG/step1/event/event_up"}, event2btn{this, "BG/step1/event/event_down"};
    Field<Node> road_aim{this, "BG/step1/road/idle_anima"};
    Field<Skeleton> event_aim{this, "BG/step2/icon"}, actor_{this, "BG/step2/role"};
    Field<Button> rewardbtn{this, "BG/step2/reward"};
    Field<Button> boxbtn{this, "BG/box_reward"}, openbtn{this, "BG/box_reward/button"};
    Field<Node> help{this, "help_window"};
    Field<Button> hclose{this, "help_window/BG/Tile/close"};
    Field<Node> confirm{this, "boxconfirm_window"};
    Field<Button> box1btn{this, "boxconfirm_window/BG/Tile/button"}, close{this, "boxconfirm_window/BG/Tile/close"};
    Field<Node> reward{this, "boxreward_window"};
    Field<Button> box2btn{this, "boxreward_window/button"};

    CoinType creward;  // paid for the last room item that was owned already
    // Stars are in the save from the tap on, so that leaving the game cannot lose them. The box shows them on arrival.
    int pointsInFlight_ = 0;
    int shownBoxLevel_ = 0;
    std::vector<Engine::Tween> flights_;  // of the slots, out of the box
};

}  // namespace Game
