/*
 * Works the airship's windows by scene path, and reads the stored trip only to choose the next
 * step. TapOnceShown does nearly all the tapping: it waits for a node, lets it settle and reaches
 * it, so a path that never shows ends in a Failure. PlayTrip chains the steps in the order the
 * windows open, and a step expects the window that the one before it left.
 */
#include "Play/Trips.h"

#include "Engine/Scene/Scene.h"
#include "Game/Data/DataAsset.h"

namespace Playtest {
namespace {

using namespace Game;

constexpr double kPatienceSeconds = 150;  // longer than an event
constexpr double kGlanceSeconds = 0.25;
constexpr double kPopInSeconds = 0.5;
const std::string kRoomHint = "Room(Clone)/#1/#5/#0";
const std::string kRoomClose = "Room(Clone)/#1/#1";

const DataAsset::ShipData& Trip() { return DataAsset::Instance().shipdata; }

// A node that does not exist counts as not shown, so waiting for something to go also ends when it
// is destroyed.
bool Shows(const std::string& path) {
    const Engine::Node* node = Engine::SceneRoot().Find(path);
    return node && node->ActiveInHierarchy();
}

void Await(Driver& driver, const std::string& path, bool shown = true) {
    // Looks before it waits, so a state that already holds costs no time.
    for (double waited = 0; Shows(path) != shown; waited += kGlanceSeconds) {
        if (waited > kPatienceSeconds) throw Failure(path + (shown ? " never showed" : " never went"));
        driver.Wait(kGlanceSeconds);
    }
}

void TapOnceShown(Driver& driver, const std::string& path) {
    Await(driver, path);
    driver.Wait(kPopInSeconds);
    driver.Reach(path);
    driver.Tap(path);
}

// The guide's steps follow one another, and each is tapped on its first child.
void ReadGuide(Driver& driver, const std::string& window, int steps) {
    for (int step = 1; step <= steps; ++step) {
        const std::string bubble = window + "guid" + std::to_string(step);
        // A bubble that is not up is skipped without waiting, so without a guide the loop ends at
        // once.
        if (Shows(bubble)) TapOnceShown(driver, bubble + "/#0");
    }
}

}  // namespace

void PlayTrip(Driver& driver, int boxLevel) {
    if (Trip().state != TripState::kTravelling) Depart(driver);
    OpenTrip(driver);
    // An event already under way has to be collected first, since StartEvent works on the step1
    // panel that CollectStars waits for.
    if (Trip().step == TripStep::kEvent) CollectStars(driver);
    // The first trip hides the box's button until an event has been played.
    while (Trip().rewardtype < boxLevel || !Shows(kTripWindow + "BG/box_reward/button")) {
        StartEvent(driver, EventChoice::kEasy);
        CollectStars(driver);
    }
    OpenBox(driver);
    ComeHome(driver);
    TapOnceShown(driver, kShipWindow + "BG/close");
}

void Depart(Driver& driver, int traveller) {
    if (!Shows(kShipWindow + "BG")) TapOnceShown(driver, kAirshipButton);
    ReadGuide(driver, kShipWindow, 4);
    if (!Shows(kShipWindow + "GoWindow")) TapOnceShown(driver, kShipWindow + "BG/journey/map/Button");
    // With 0 nobody is tapped and the picker's own choice stands; 2 taps "#2", the third child.
    if (traveller > 0) TapOnceShown(driver, kShipWindow + "GoWindow/BG/tinyman/#" + std::to_string(traveller));
    TapOnceShown(driver, kShipWindow + "GoWindow/BG/btn");
    // Read straight after the tap, so the departure has to register within it.
    if (Trip().state != TripState::kTravelling) throw Failure("the airship did not leave");
}

void OpenTrip(Driver& driver) {
    TapOnceShown(driver, kTripNotice);
    ReadGuide(driver, kTripWindow, 3);
    driver.Wait(kPopInSeconds);
}

void StartEvent(Driver& driver, EventChoice choice) {
    const std::string refill = kTripWindow + "BG/step1/ebtn";
    if (Shows(refill)) {
        TapOnceShown(driver, refill);
        // The choice is tapped only once this button has gone.
        Await(driver, refill, false);
    }
    TapOnceShown(driver, kTripWindow + "BG/step1/event/" + (choice == EventChoice::kEasy ? "event_up" : "event_down"));
}

void CollectStars(Driver& driver) {
    TapOnceShown(driver, kTripWindow + "BG/step2/reward");
    Await(driver, kTripWindow + "BG/step1");
    driver.Wait(kPopInSeconds);
}

void OpenBox(Driver& driver) {
    TapOnceShown(driver, kTripWindow + "BG/box_reward/button");
    TapOnceShown(driver, kTripWindow + "boxconfirm_window/BG/Tile/button");
    Await(driver, kTripWindow + "boxreward_window/button");
    driver.Wait(kPopInSeconds);
}

void ComeHome(Driver& driver) {
    const std::string flyHome = kTripWindow + "boxreward_window/button";
    // Not waited for: if the button is not up, the wait for the airship starts at once.
    if (Shows(flyHome)) driver.Tap(flyHome);
    TapOnceShown(driver, kAirshipButton);
    // After the first trip the captain insists on a look at the showroom.
    if (Shows(kShipWindow + "guid5")) {
        for (const std::string& button : {kShipWindow + "guid5/#0", kRoomHint, kRoomClose})
            TapOnceShown(driver, button);
    }
    driver.Wait(kPopInSeconds);
}

}  // namespace Playtest
