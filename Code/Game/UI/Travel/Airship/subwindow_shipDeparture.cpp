/*
 * Prepares the departure panel of the airship window and sends the ship off. The price is set when
 * the panel opens, the button follows the picker, and StartOff either offers diamonds or takes the
 * fare and writes the trip into the save data. Whether the trip is free is asked anew at each step
 * and not stored.
 */
#include "Framework/UI/UIManager.h"
#include "Game/Data/AppSettings.h"
#include "Game/Data/Saves.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/AudioManager.h"
#include "Game/UI/Shared/DiamondOffer.h"
#include "Game/UI/Travel/Airship/subwindow_ship.h"
#include "Game/UI/Travel/Trip/TripRules.h"
#include "Game/World/Airship/ShipController.h"

namespace Game {

using namespace Framework;

namespace {

constexpr int kTripDiamonds = 20;

// Under the departure panel, and under a page's dot.
constexpr ChildPath kGoPointer{0, 6};
constexpr int kPageMarker = 0;

bool TripIsFree() { return Trip::IsFirstTrip(); }

// With 19 diamonds a paid trip is out of reach, with 20 it is not; a free trip is never short.
bool ShortOfFare() { return !TripIsFree() && DataAsset::Instance().Diamond < kTripDiamonds; }

}  // namespace

void subwindow_ship::GoToIsland() {
    Props->Set(&ShipProp::btn_text, TripIsFree() ? "UI275" : std::to_string(kTripDiamonds));
    // A free trip costs no gem, and its word stands in the middle of the button.
    Props->Set(&ShipProp::fare, !TripIsFree());
    fareText->offset.x = TripIsFree() ? 0 : fareTextX_;
    Props->Set(&ShipProp::num, TinyManPicker::PageCount());
    FlashDia();
    AirshipWindow::GoToIsland();
}

void subwindow_ship::ShowChoice() {
    for (int page = 0; page < dot->ChildCount(); ++page)
        dot->Child({page, kPageMarker}).SetActive(page == picker_->page);
    Props->Set(&ShipProp::btn, picker_->Chosen() != nullptr);
    SetProps();
}

void subwindow_ship::FlashDia() { tip->SetActive(ShortOfFare()); }

void subwindow_ship::guid4click() {
    AirshipWindow::guid4click();
    // The pointer to the departure makes sense just when someone is chosen to fly.
    gowindow->Child(kGoPointer).SetActive(picker_->Chosen() != nullptr);
}

void subwindow_ship::StartOff() {
    AnalysicManager::Inst().Event_Ca(AppSettings::Instance().tokens.tripStart);
    gowindow->Child(kGoPointer).SetActive(false);
    // The tip shows the purse as it was when FlashDia last ran, so the purse itself is asked as
    // well.
    if (tip->Active() || ShortOfFare()) {
        OfferDiamonds();
        return;
    }
    DataAsset& data = DataAsset::Instance();
    if (!TripIsFree()) {
        data.Diamond -= kTripDiamonds;
        Send(Win_Game, Msg_Diamond);
    }
    AudioManager::Inst().PlaySound(Sound::kTravelShip);

    DataAsset::ShipData& trip = data.shipdata;
    trip.islandid = Islandindex;
    trip.manid = picker_->TinyManindex;
    trip.state = TripState::kTravelling;
    MarkSpentOrGranted();
    // Clears what the trip before left behind, so that the new one starts with no step taken,
    // reward or event.
    trip.step = TripStep::kChoosing;
    trip.rewardtype = 0;
    trip.rewardindex = 0;
    trip.eventid = 0;
    ShipController::InScene().onDisVisible();
    Depart(kTripDiamonds);
}

}  // namespace Game
