// IslandController: keeps the latest time that the game has seen, saves when the game is left and when a change asks
// for it, and catches up each absence, once. Only time past the latest seen counts as away: a clock set back and
// forward again gives nothing twice.
#include <algorithm>
#include <cstdint>
#include <limits>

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
    See();
    SaveWhenDue(Engine::DeltaTime());
}

// The countdowns and the clock change the save every second of play.
void IslandController::See() {
    std::int64_t& seen = DataAsset::Instance().OfflineStamp;
    const std::int64_t now = GameManager::GetStamp(true);
    if (now <= seen) return;
    seen = now;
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
    See();
    away_ = true;
    creditedSeconds_ = 0;
    SaveGame();
}

void IslandController::CatchUp() {
    if (!std::exchange(away_, false)) return;
    DataAsset& data = DataAsset::Instance();
    if (data.OfflineStamp == 0) data.OfflineStamp = GameManager::GetStamp(true);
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
