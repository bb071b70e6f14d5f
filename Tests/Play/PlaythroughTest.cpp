// A new game played to its end by the bot, which shows that it can be finished and that the tables pace it well.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

#include "Game/Data/ConfigData.h"
#include "Game/Data/Limits.h"
#include "Game/Managers/NativeBridge.h"
#include "Host/Desktop.h"
#include "Play/Bot/Player.h"
#include "Play/PlayTest.h"

namespace Playtest {
namespace {

using namespace Game;
using Bot::Player;

// Times are minutes, as Player::Minutes counts them.
constexpr double kHour = 60;

struct Aim {
    const char* goal;
    int step;
    double minutes;
};
// The first three stages are the airship, the insect island and the second island.
constexpr std::array<Aim, 11> kAims{{
    {"buildings", 2, 5},
    {"stages", 1, 11},
    {"buildings", 3, 14},
    {"stages", 2, 30},
    {"buildings", 4, 40},
    {"stages", 3, 1.6 * kHour},
    {"buildings", 5, 2 * kHour},
    {"buildings", 6, 3.5 * kHour},
    {"buildings", 7, 5.5 * kHour},
    {"buildings", kBuildingCount, 8 * kHour},
    {"stages", kBillboardStageCount, 8 * kHour},
}};
constexpr double kTolerance = 2;
constexpr double kTimeLimit = kAims.back().minutes * kTolerance;
constexpr double kLongestWait = 3, kLongestSaving = 5;
constexpr int kQuestsWithoutAds = 28;

// The goals of many steps that need no advertisement, and how many steps each has.
std::map<std::string, int> Series() {
    std::map<std::string, int> series{{"stages", kBillboardStageCount}, {"quests", kQuestsWithoutAds}};
    for (int id = 0; id < kAchievementCount; ++id) {
        const auto kind = static_cast<AchievementKind>(id);
        if (kind == AchievementKind::kDragonflyAd || kind == AchievementKind::kButterflyAd) continue;
        const ConfigData::Achievement& achievement = ConfigData::Instance().Achievelist.at(id);
        series[achievement.des] = static_cast<int>(achievement.num.size());
    }
    return series;
}

void PlayFirstHour(Player& player) {
    player.PlayUntil(20);
    player.TakeBreak(Player::Break::kQuit, 1);
    player.PlayUntil(kHour);
}

// Twenty minutes in every hour, and one night's sleep.
void PlayToTheEnd(Player& player) {
    constexpr int kVisitsBeforeNight = 5;
    const auto finished = [&](const auto& goal) { return player.When(goal.first, goal.second) < kTimeLimit; };
    for (int visit = 0; player.Minutes() < kTimeLimit && !std::ranges::all_of(Series(), finished); ++visit) {
        const Player::Break kind = visit % 2 == 0 ? Player::Break::kSwitchAway : Player::Break::kQuit;
        player.TakeBreak(kind, visit == kVisitsBeforeNight ? 8 * kHour : 40);
        player.PlayUntil(player.Minutes() + 20);
    }
}

TEST_F(PlayTest, AnAttentivePlayerFinishesTheGameInGoodTimeWithoutAdsOrMoney) {
    if (const std::string seed = Host::Environment("PLAY_SEED"); !seed.empty()) options.seed = std::stoull(seed);
    Start(0);
    Player player(GetDriver());
    PlayFirstHour(player);
    const double longestWait = player.LongestWait(), longestSaving = player.LongestSaving();
    PlayToTheEnd(player);

    fmt::print("In the first hour, at most {:.1f} minutes with nothing affordable and {:.1f} without a purchase.\n",
               longestWait, longestSaving);
    fmt::print("The minute of each step:\n");
    for (const auto& [goal, minutes] : player.Milestones()) fmt::print("{:26}{:.0f}\n", goal, fmt::join(minutes, " "));

    EXPECT_LE(longestWait, kLongestWait);
    EXPECT_LE(longestSaving, kLongestSaving);
    for (const Aim& aim : kAims) {
        EXPECT_GE(player.When(aim.goal, aim.step), aim.minutes / kTolerance) << aim.goal << " " << aim.step;
        EXPECT_LE(player.When(aim.goal, aim.step), aim.minutes * kTolerance) << aim.goal << " " << aim.step;
    }

    // Both are paid for with what the game hands out.
    EXPECT_LT(player.When("insect levels", kInsectMaxLevel), 2 * kHour);
    EXPECT_LT(player.When("airship models", 1), 3 * kHour);

    // Each series starts in the first hour, lasts into the second half of the game, and can be finished.
    for (const auto& [goal, steps] : Series()) {
        EXPECT_LT(player.When(goal, 1), kHour) << goal;
        EXPECT_GT(player.When(goal, steps), 3 * kHour) << goal;
        EXPECT_LT(player.When(goal, steps), kTimeLimit) << goal;
    }

    for (const Engine::Value& call : Calls()) {
        ASSERT_NE(call[0].AsString(), NativeMethod::kAdClick);
        ASSERT_NE(call[0].AsString(), NativeMethod::kPay);
    }
}

}  // namespace
}  // namespace Playtest
