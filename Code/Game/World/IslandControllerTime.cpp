// IslandController: keeps the latest time that the game has seen, saves when the game is left and when a change asks
// for it, and catches up each absence, once. Only time past the latest seen counts as away. While the clock is behind
// it, the latest time seen moves on with the seconds played, so that once the clock is put right they do not count
// again as time away: each second counts once, as play or as time away.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "Engine/Runtime.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Saves.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/IslandController.h"
#include "Game/World/Piggy/CoinController.h"

namespace Game {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerDayPhase = 30;
constexpr int kDefaultPartyTime = 180;
constexpr int kLongestAbsence = std::numeric_limits<int>::max();
constexpr double kMillisecondsPerSecond = 1000;
// A clock no further behind than this is taken as right, or the frames' own time, which drifts from the clock, would
// carry the latest time seen ahead of it.
constexpr double kClockSlackSeconds = 1;

// Nothing at the first launch, or while the clock is behind the latest time seen.
int SecondsAway() {
    const std::int64_t stamp = DataAsset::Instance().OfflineStamp;
    if (stamp == 0) return 0;
    return static_cast<int>(std::clamp<std::int64_t>(GameManager::GetStamp(true) - stamp, 0, kLongestAbsence));
}

template <class Number>
void CountDown(Number& left, int seconds) {
    left = std::max<Number>(left - static_cast<Number>(seconds), 0);
}

void CountUp(int& count, int more, int limit) { count = more < limit - count ? count + more : limit; }

// The change shows at the next start.
void AdvanceDay(DataAsset::TimeSystem& day, int minutes) {
    if (minutes > kMinutesPerDayPhase - day.time) {
        day = {0, day.type == DayPhase::kDay ? DayPhase::kNight : DayPhase::kDay};
    } else {
        day.time += minutes;
    }
}

}  // namespace

void IslandController::OnFocus(bool focused) { focused ? CatchUp() : Leave(); }

void IslandController::Update() {
    if (away_) return;
    See(Engine::DeltaTime());
    SaveWhenDue(Engine::DeltaTime());
}

// The countdowns and the clock change the save every second of play.
void IslandController::See(double played) {
    std::int64_t& stamp = DataAsset::Instance().OfflineStamp;
    // How far the clock is past the latest time seen, which is the stamp and its fraction.
    const double past =
        static_cast<double>(GameManager::GetStamp(false) - stamp * static_cast<std::int64_t>(kMillisecondsPerSecond)) /
            kMillisecondsPerSecond -
        seenFraction_;
    seenFraction_ += past >= -kClockSlackSeconds ? std::max(past, 0.0) : played;
    // A half second always rounds up: rounded away from zero, it would move the stamp back and forth by a second in
    // every frame, and a stamp left short of the latest time seen would count that second again as time away.
    const double whole = std::floor(seenFraction_ + 0.5);
    seenFraction_ -= whole;
    if (whole == 0) return;
    stamp += static_cast<std::int64_t>(whole);
    MarkChanged();
}

void IslandController::OnQuit() {
    DataAsset& data = DataAsset::Instance();
    if (data.PartyTime == 0) data.PartyTime = kDefaultPartyTime;
    Leave();
}

void IslandController::Leave() {
    // The game may be quit without having had the focus back.
    CatchUp();
    See(0);
    away_ = true;
    creditedSeconds_ = 0;
    SaveGame();
}

void IslandController::CatchUp() {
    if (!std::exchange(away_, false)) return;
    DataAsset& data = DataAsset::Instance();
    if (data.OfflineStamp == 0) {
        data.OfflineStamp = GameManager::GetStamp(true);
        seenFraction_ = 0;
    }
    const int minutes = SecondsAway() / kSecondsPerMinute;
    AdvanceDay(data.timesystem, minutes);
    if (data.Sguide == DataAsset::GuideState::end) CountUp(data.OfflineTime.time, minutes, data.OfflineTime.maxtime);
    CoinController::CatchUp(minutes);
    CreditCountdowns();
}

// At a start this also runs before the world is built, so that whatever reads a countdown finds it current.
void IslandController::CreditCountdowns() {
    const int seconds = std::max(SecondsAway() - creditedSeconds_, 0);
    creditedSeconds_ += seconds;

    DataAsset& data = DataAsset::Instance();
    for (int* left : {&data.shipdata.time, &data.DiamondAdTime, &data.SpeedUpTime, &data.ButterflyTime,
                      &data.DragonflyTime, &data.LadybirdTime}) {
        CountDown(*left, seconds);
    }
    for (DataAsset::Scenes& building : data.LScenes) {
        if (building.s_level > 0) CountDown(building.collecttime, seconds);
    }
    for (DataAsset::TypeInsect& insect : data.LInsect) {
        if (insect.level == 0) CountDown(insect.rate, seconds);
    }
    if (data.shipdataB.state == TripState::kTravelling) CountUp(data.shipdataB.time, seconds, kLongestAbsence);
}

}  // namespace Game
