/*
 * Keeps the whole state of a trip in Record(), which moves from OfferEvents to BeginEvent to
 * CollectPoints and round again. The outcome is drawn when an event begins, and its points are
 * added only when they are collected.
 */
#include "Game/UI/Travel/Trip/TripRules.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Random.h"
#include "Game/Data/Limits.h"
#include "Game/Data/People.h"

namespace Game::Trip {
namespace {

using Engine::Random;

constexpr int kBonusPercentPerLevel = 5;
constexpr int kEasyPercent = 70, kHardPercent = 30;
constexpr int kPointsForTrying = 1;
constexpr std::array<int, kLastBoxLevel> kPointsForBoxLevels{2, 6, 10};

int DrawEventPair() { return Random().Int(1, kTripEventCount / 2 + 1); }

}  // namespace

bool IsAt(TripStep step) { return Record().state == TripState::kTravelling && Record().step == step; }

// BeginEvent leaves time alone, so TripClock::Start must follow it, or an old 0 would pass for a
// finished event.
bool ResultWaits() { return IsAt(TripStep::kEvent) && Record().time <= 0; }

bool IsFirstTrip() { return DataAsset::Instance().Achievement(AchievementKind::kTrip).number == 0; }

int BonusPercent(const DataAsset::TinyMan& man) { return FriendshipLevel(man) * kBonusPercentPerLevel; }

void OfferEvents() {
    if (Record().eventid1 != 0) return;
    // The two draws are separate: 3 and then 5 offer events 5 and 10.
    Record().eventid1 = 2 * DrawEventPair() - 1;
    Record().eventid2 = 2 * DrawEventPair();
}

void BeginEvent(int event) {
    Traveller().energy -= kEventEnergy;
    const int chance = (IsHard(event) ? kHardPercent : kEasyPercent) + BonusPercent(Traveller());
    Record().step = TripStep::kEvent;
    Record().eventid = event;
    // A hard event with a level 2 friend has 30 + 2 * 5 = 40 percent.
    Record().result = Random().Float(0, 100) < static_cast<float>(chance) ? 1 : 0;
}

int PointsWon() {
    if (Record().result != 1) return kPointsForTrying;
    return IsHard(Record().eventid) ? 2 * kPointsPerStar : kPointsPerStar;
}

void CollectPoints() {
    DataAsset::ShipData& trip = Record();
    trip.rewardindex += PointsWon();
    trip.rewardtype = BoxLevel(trip.rewardindex);
    trip.step = TripStep::kChoosing;
    trip.eventid1 = 0;
}

int BoxLevel(int points) {
    // Counts the thresholds reached: 7 points pass 2 and 6, which gives level 2.
    return static_cast<int>(std::ranges::count_if(kPointsForBoxLevels, [&](int needed) { return points >= needed; }));
}

}  // namespace Game::Trip
