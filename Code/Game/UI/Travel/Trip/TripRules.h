// The rules of a trip's events: what is offered, what it costs, how it ends and what that is worth.
#pragma once

#include "Game/Data/DataAsset.h"

namespace Game::Trip {

inline constexpr float kEventEnergy = 10;
inline constexpr float kAdEnergy = 50;
inline constexpr int kPointsPerStar = 2;
inline constexpr int kStarSlots = 5;

inline DataAsset::ShipData& Record() { return DataAsset::Instance().shipdata; }
// Only while the airship is not docked.
inline DataAsset::TinyMan& Traveller() { return DataAsset::Instance().LToyman.at(Record().manid); }

bool IsAt(TripStep step);
// The event is over, and its stars have not been collected.
bool ResultWaits();
// No box has been opened yet.
bool IsFirstTrip();

// What a friend adds to an event's chance.
int BonusPercent(const DataAsset::TinyMan& man);

// Odd events are the easy ones.
inline bool IsHard(int event) { return event % 2 == 0; }
// Offers an easy and a hard event, unless a pair is on offer already.
void OfferEvents();
// Spends the traveller's energy, and decides how the event will end.
void BeginEvent(int event);
// The star points that the finished event is worth.
int PointsWon();
// Puts them into the box, and takes the old pair of events off the offer.
void CollectPoints();

int BoxLevel(int points);

}  // namespace Game::Trip
