/*
 * Plays in rounds and keeps the time. A round shops first, then does the chores and answers a
 * request, with Watch before each so that none starts while the game is showing something, and
 * notes the milestones last. Minutes() is the wall clock less zero_, and TakeBreak moves zero_ and
 * the start of both stretches, so that time away distorts neither.
 */
#include "Play/Bot/Player.h"

#include <algorithm>
#include <limits>

#include "Game/Data/CardsData.h"
#include "Game/Data/ConfigData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Limits.h"
#include "Play/Bot/Shopping.h"
#include "Play/Tutorial.h"

namespace Playtest::Bot {
namespace {

using namespace Game;

constexpr double kMinute = 60;
constexpr double kRestSeconds = 3, kLoadingSeconds = 5;
constexpr double kWorthOfTimeAway = 0.5;

double Now() { return Engine::GetPlatform().wallClock(); }

}  // namespace

void Player::Stretch::Note(double now, bool ends) {
    // The stretch is measured before it is restarted: with since at 4 and now at 9, one that ends
    // gives 5 and begins anew at 9.
    longest = std::max(longest, now - since);
    if (ends) since = now;
}

Player::Player(Driver& driver) : hands_(driver), zero_(Now()) {
    // Its last step only waits for coins, which the bot knows how to earn.
    PlayTutorial(driver, "step9");
    // The tutorial counts in Minutes(), as zero_ was set before it, but not as waiting or saving.
    waiting_.since = saving_.since = Minutes();
}

double Player::Minutes() const { return (Now() - zero_) / kMinute; }

double Player::When(const std::string& goal, int step) const {
    const std::vector<double>& minutes = milestones_.at(goal);
    return step <= std::ssize(minutes) ? minutes.at(step - 1) : std::numeric_limits<double>::infinity();
}

void Player::PlayUntil(double minutes) {
    while (Minutes() < minutes) PlayRound();
}

void Player::TakeBreak(Break kind, double minutes) {
    // With a cap of 60, a break of 100 minutes pays 30: zero_ moves on by 70, and Minutes() grows
    // by 30. Both stretches move by the same 30, so the break does not lengthen them.
    const double paid = std::min<double>(minutes, DataAsset::Instance().OfflineTime.maxtime) * kWorthOfTimeAway;
    kind == Break::kQuit ? hands_.driver.Restart(minutes * kMinute) : hands_.driver.Away(minutes * kMinute);
    zero_ += (minutes - paid) * kMinute;
    waiting_.since += paid;
    saving_.since += paid;
    hands_.driver.Wait(kLoadingSeconds);
    TakeGifts(hands_);
}

void Player::PlayRound() {
    hands_.Watch();
    const double now = Minutes();
    // Asked before Shop, which may spend the coins.
    waiting_.Note(now, CanAffordSomething());
    saving_.Note(now, Shop(hands_));

    for (const auto chore :
         {StartBuildings, PickUpCollectibles, JoinParty, TakeGifts, ClaimRewards, TendInsects, FillPiggyBank, Travel}) {
        hands_.Watch();
        chore(hands_);
    }
    hands_.Watch();
    commissions_.Answer(hands_);
    NoteMilestones();
    hands_.driver.Wait(kRestSeconds);
}

void Player::NoteMilestones() {
    DataAsset& game = DataAsset::Instance();
    const auto note = [&](const std::string& goal, int steps) {
        std::vector<double>& minutes = milestones_[goal];
        if (steps < std::ssize(minutes)) throw Failure("progress was lost: " + goal);
        // New steps get the present minute and old ones keep theirs: going from 2 steps to 4 adds
        // this minute twice.
        minutes.resize(steps, Minutes());
    };
    note("buildings", static_cast<int>(game.LScenes.size()));
    note("stages", game.RewardIndex);
    note("quests", game.Quest.id - 1);
    note("trips", game.Achievement(AchievementKind::kTrip).number);
    note("insect levels", std::ranges::max(game.LInsect, {}, &DataAsset::TypeInsect::level).level);
    const auto owned = std::ranges::count(CardsData::Instance().shiplist, true, &CardsData::Ship::unlocked);
    note("airship models", static_cast<int>(owned) - 1);
    for (int id = 0; id < kAchievementCount; ++id) {
        note(ConfigData::Instance().Achievelist.at(id).des, game.AchieveLevel.at(id).level);
    }
}

}  // namespace Playtest::Bot
