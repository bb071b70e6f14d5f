// subwindow_trip: choosing an event and seeing it through, the first trip's guide, and the traveller's energy.
#include "Game/UI/Travel/Trip/subwindow_trip.h"

#include <fmt/core.h>

#include "Engine/Runtime.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/AppSettings.h"
#include "Game/Data/People.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/LangManager.h"
#include "Game/Managers/NativeBridge.h"
#include "Game/UI/Shared/Clock.h"
#include "Game/UI/Shared/LevelText.h"
#include "Game/UI/Travel/Trip/TripClock.h"
#include "Game/UI/Travel/Trip/TripRules.h"

namespace Game {

using namespace Framework;

namespace {

constexpr int kEasyChoice = 1, kHardChoice = 2;
constexpr int kGuidedEventSeconds = 15;
constexpr float kStarButtonDelay = 0.5f;
constexpr Color kSuccessColor{0.9647f, 0.796f, 0.7647f, 1}, kFailureColor{0.7647f, 0.8941f, 0.9647f, 1};
// The star button's pictures.
constexpr int kHalfStarWon = 3, kStarWon = 4, kTwoStarsWon = 5;

std::string EventRig(int event) { return fmt::format("spine/event/event{}/event_SkeletonData", event); }
std::string EventName(int event) { return fmt::format("Trip.Event{}", event); }

// Energy of exactly kEventEnergy is still enough for an event.
bool IsTired() { return Trip::Traveller().energy < Trip::kEventEnergy; }

}  // namespace

void subwindow_trip::RegisterActions() { On(Msg_Ad, &subwindow_trip::AdCallback); }

void subwindow_trip::Init() {
    AWindow::Init();
    guid1->Child(0).Get<Button>().onClick.Add(this, &subwindow_trip::guid1click);
    guid2->Child(0).Get<Button>().onClick.Add(this, &subwindow_trip::guid2click);
    guid3->Child(0).Get<Button>().onClick.Add(this, &subwindow_trip::guid3click);
    ebtn->onClick.Add(this, &subwindow_trip::ResumeEnergy);
    rewardbtn->onClick.Add(this, &subwindow_trip::StarRewardClick);
    boxbtn->onClick.Add(this, &subwindow_trip::BoxbtnClick);
    hclose->onClick.Add(this, &subwindow_trip::HCloseClick);
    event1btn->onClick.Add(this, [this] { EventClick(kEasyChoice); });
    event2btn->onClick.Add(this, [this] { EventClick(kHardChoice); });
    InitBox();

    // The clock is a service that the window only listens to. Its ticks redraw the time, and its
    // end brings up the result.
    Service<TripClock>().onTick.Add(this, &subwindow_trip::ShowTime);
    Service<TripClock>().onEnd.Add(this, [this] {
        // Reopening the window in the clock's last second has shown the result already.
        if (Props->step_2 && Props->bprogress) SetSetp2();
    });
    openbtn->GetNode().SetActive(!Trip::IsAt(TripStep::kEvent));
}

void subwindow_trip::Open() {
    AWindow::Open();
    InitWindow();
    // The flag in the record makes the guide start only once for it. Taps then lead from guid1
    // through guid2 and guid3 to guidclick, which marks the next chosen event as guided. The open
    // button stays hidden meanwhile and comes back when the first star lands in the box.
    if (Trip::Record().isshow) return;
    guid1->SetActive(true);
    openbtn->GetNode().SetActive(false);
    Trip::Record().isshow = true;
    Send(Win_Game, Msg_ShipUI, true);
}

void subwindow_trip::InitWindow() {
    // ShowEvent has to run before SetSetp2. It clears success, fail and reward and turns bprogress
    // on, which would wipe out a result shown earlier.
    if (Trip::IsAt(TripStep::kEvent)) {
        ShowEvent();
        if (Trip::ResultWaits()) SetSetp2();
    } else {
        SetStep1();
    }
    DataAsset::ShipData& trip = Trip::Record();
    trip.rewardtype = Trip::BoxLevel(trip.rewardindex);
    // This is the level SetBoxStar is about to show, without the stars still in flight, so
    // SetBoxLevel finds no change and plays no growth. The rewardtype above already counts those
    // stars.
    shownBoxLevel_ = Trip::BoxLevel(trip.rewardindex - pointsInFlight_);
    SetBoxStar();
}

void subwindow_trip::SetStep1() {
    // The offer comes first, because the pictures and names below are built from the two event ids
    // in the record.
    Trip::OfferEvents();
    const DataAsset::ShipData& trip = Trip::Record();
    const DataAsset::TinyMan& man = Trip::Traveller();
    Props->Set(&TripProps::step_1, true);
    Props->Set(&TripProps::step_2, false);
    Props->Set(&TripProps::event1_icon, EventRig(trip.eventid1));
    Props->Set(&TripProps::event2_icon, EventRig(trip.eventid2));
    Props->Set(&TripProps::event1_name, EventName(trip.eventid1));
    Props->Set(&TripProps::event2_name, EventName(trip.eventid2));
    Props->Set(&TripProps::role_step1_name, man.name);
    Props->Set(&TripProps::role_step1_skin, SkinOf(man.id));
    // The friendship level counts from 0, so a level of 0 is shown as 1.
    Props->Set(&TripProps::role_step1_lv, LevelText(FriendshipLevel(man) + 1));
    Props->Set(&TripProps::role_step1_lvrate,
               fmt::format("{}+{}%", LangManager::Inst().GetText("UI231"), Trip::BonusPercent(man)));
    Props->Set(&TripProps::tip, "UI81");
    // ShowEnergy ends with SetProps, which also publishes everything set above it.
    ShowEnergy();
    if (IsTired()) onAdReady();
}

void subwindow_trip::EventClick(int idex) {
    // With too little energy a tap on either event does nothing, and the guide's pointer stays
    // where it is.
    if (IsTired()) return;
    const bool easy = idex == kEasyChoice;
    // Read before the pointer is hidden on the next line; afterwards a guided event would look
    // like any other and run for the full TripClock::kEventSeconds instead of 15.
    const bool guided = guidclick->Active();
    guidclick->SetActive(false);
    openbtn->GetNode().SetActive(false);
    AnalysicManager::Inst().Event_FireBase("ship_window", "外派事件", std::to_string(idex));
    AnalysicManager::Inst().Event_Ca(easy ? "111117" : "111116");

    // The event begins before ShowEvent, which takes the picture, name and animation from the
    // record's eventid.
    Trip::BeginEvent(easy ? Trip::Record().eventid1 : Trip::Record().eventid2);
    Service<TripClock>().Start(guided ? kGuidedEventSeconds : TripClock::kEventSeconds);
    ShowEvent();
}

void subwindow_trip::ShowEvent() {
    const int event = Trip::Record().eventid;
    // The traveller and the event play one scene between them, so both start from its beginning.
    actor_->ClearAnimation();
    Props->Set(&TripProps::step_1, false);
    Props->Set(&TripProps::step_2, true);
    Props->Set(&TripProps::event_icon, EventRig(event));
    Props->Set(&TripProps::event_name, EventName(event));
    Props->Set(&TripProps::role_step2_skin, SkinOf(Trip::Traveller().id));
    Props->Set(&TripProps::role_step2_aim, fmt::format("event{}", event));
    Props->Set(&TripProps::success, false);
    Props->Set(&TripProps::fail, false);
    Props->Set(&TripProps::reward, false);
    // Besides showing the progress bar, this marks a result that has not been shown yet. The
    // clock's end handler checks it, and SetSetp2 turns it off.
    Props->Set(&TripProps::bprogress, true);
    Props->Set(&TripProps::tip, "UI261");
    // ShowTime calls SetProps and so publishes the whole scene set up above, not just the time.
    ShowTime();
    event_aim->Loop("idle");
}

void subwindow_trip::ShowTime() {
    Props->Set(&TripProps::progress, Service<TripClock>().Progress());
    Props->Set(&TripProps::tprogress, ClockText(Trip::Record().time));
    SetProps();
}

// Shows the outcome over the scene that ShowEvent prepared. A result of 1 is a win, and any other
// value is shown as a failure.
void subwindow_trip::SetSetp2() {
    const bool won = Trip::Record().result == 1;
    // A won hard event shows picture 5 and a won easy one picture 4, while a failure shows picture
    // 3 whatever the difficulty.
    const int stars = Trip::IsHard(Trip::Record().eventid) ? kTwoStarsWon : kStarWon;
    event_aim->PlayOnce(won ? "success" : "fail");
    Props->Set(&TripProps::role_step2_aim, won ? "cheer" : "fail");
    // Only one of the two is set here, so the other has to be off already, which ShowEvent sees
    // to.
    Props->Set(won ? &TripProps::success : &TripProps::fail, true);
    Props->Set(&TripProps::creward, won ? kSuccessColor : kFailureColor);
    Props->Set(&TripProps::reward_star, StarPicture(won ? stars : kHalfStarWon));
    Props->Set(&TripProps::bprogress, false);
    SetProps();
    IEnumeratorTool::StartCoroutine(this, RewardBtn());
}

Routine subwindow_trip::RewardBtn() {
    co_await Seconds(kStarButtonDelay);
    // The button of an earlier opening of the window may have been tapped meanwhile.
    if (!Trip::ResultWaits()) co_return;
    Props->Set(&TripProps::reward, true);
    // Points are added on the tap, so the total is still 0 while the first star of the first trip
    // waits. Later stars get no pointer.
    Props->Set(&TripProps::click, Trip::IsFirstTrip() && Trip::Record().rewardindex == 0);
    SetProps();
}

void subwindow_trip::guid1click() {
    guid1->SetActive(false);
    guid2->SetActive(true);
}

void subwindow_trip::guid2click() {
    guid2->SetActive(false);
    guid3->SetActive(true);
}

void subwindow_trip::guid3click() {
    guid3->SetActive(false);
    guidclick->SetActive(true);
}

void subwindow_trip::ShowEnergy() {
    Props->Set(&TripProps::role_step1_energy, EnergyText(Trip::Traveller().energy));
    Props->Set(&TripProps::ebtn, IsTired());
    Props->Set(&TripProps::lack, IsTired());
    SetProps();
}

void subwindow_trip::onAdReady() { NativeBridge::CheckAd(AdPlacement::kEnergy); }

// This only asks for the ad. The energy is added in AdCallback, once Msg_Ad arrives for the same
// placement.
void subwindow_trip::ResumeEnergy() {
    NativeBridge::RequestAd(AdPlacement::kEnergy, {"111119", AppSettings::Instance().tokens.tripAdRequest});
}

void subwindow_trip::AdCallback(const std::string& placement) {
    // The message can belong to another placement, or arrive when the airship is docked again;
    // neither gives energy.
    if (placement != AdPlacement::kEnergy || Trip::Record().state == TripState::kDocked) return;
    Trip::Traveller().energy += Trip::kAdEnergy;
    ShowEnergy();
}

}  // namespace Game
