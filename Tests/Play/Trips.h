// Plays the airship's trips as a player would, by taps alone. Each step reads where the trip stands, so it also goes on
// after a restart. When it is stuck it throws Failure.
#pragma once

#include <string>

#include "Playtest/Driver.h"

namespace Playtest {

inline const std::string kShipWindow = "UIRoot/Bottom/ShipWindow(Clone)/";
inline const std::string kTripWindow = kShipWindow + "eventwindow/";
inline const std::string kAirshipButton = "World/Island/ship/UI/tap";
inline const std::string kTripNotice = "UIRoot/Bottom/MainGameUI(Clone)/Top/#2";

enum class EventChoice { kEasy, kDaring };

// A whole trip, or the rest of one, with events until the box has that level (0 to 3). It begins and ends with no
// window open, and takes 20 diamonds unless it is the first.
void PlayTrip(Driver& driver, int boxLevel);

// --- Its steps.
// Sends off one of the people on the picker's first page.
void Depart(Driver& driver, int traveller = 0);
// Waits for the HUD's notice, and taps through the first trip's guide.
void OpenTrip(Driver& driver);
// Watches an advertisement first if the traveller is tired.
void StartEvent(Driver& driver, EventChoice choice);
// Waits for the event to end and for its stars to land.
void CollectStars(Driver& driver);
// Returns with the rewards on show.
void OpenBox(Driver& driver);
// Waits for the airship and lets the traveller off, which leaves its window open on the map.
void ComeHome(Driver& driver);

}  // namespace Playtest
