/*
 * Chooses what to buy and taps it. Shop works out the goal, which is the next big unlock or else
 * the next building, and buys it as soon as it can be paid. Until then it tries an airship model,
 * a star, a recruit and workers, in that order, and stops at the first that buys. Recruits and
 * workers have to pass IsWorth, which sets the time they take to pay for themselves against the
 * time left until the goal.
 */
#include "Play/Bot/Shopping.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "Game/Data/CardsData.h"
#include "Game/Data/Limits.h"
#include "Game/Data/Rows.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/Buildings/Buildings.h"
#include "Play/Trips.h"

namespace Playtest::Bot {
namespace {

using namespace Game;

// What the windows promise: the share that a worker level adds to its building, and a person to all of them.
constexpr double kWorkerGain = 0.1, kPersonGain = 0.25;
// So many seconds of income are spent without a thought.
constexpr double kPocketMoneySeconds = 10;
// With nothing left to save for, a purchase has to pay for itself in this time.
constexpr double kHorizonSeconds = 3600;
constexpr double kUnveilingSeconds = 4;
// Of the 50 who are offered, the last one stays on offer for good.
constexpr int kMostRecruits = 49;
constexpr int kCoinModel = 1;
constexpr CoinType kCoinModelPrice{300, 3};

struct Stage {
    int buildings;
    CoinType price;
    const char* button;
};
// Indexed by RewardIndex, so the entries have to stay in the order in which the stages are
// unlocked.
constexpr std::array<Stage, UnlockStage::kScenery> kStages{{
    {kBuildingsForAirship, kAirshipPrice, "World/Island/ship/UI/repair/sign/Button"},
    {kBuildingsForInsectIsland, kInsectIslandPrice, "World/insect_island(Clone)/Canvas/lock/sign/Button"},
    {kBuildingsForSecondIsland, kSecondIslandPrice, "World/Island/#5/#0/#0/#0/#0/#0"},
}};

const DataAsset& Save() { return DataAsset::Instance(); }
// One number for comparing and dividing amounts of different levels: {300, 3} becomes 300 times
// the factor cubed. Whether a price can be paid is left to the game's own comparison.
double Plain(CoinType amount) { return amount.number * std::pow(double{kCoinLevelFactor}, amount.level); }
bool CanPay(CoinType price) { return GameManager::Greaterthan(Save().Coin, price); }
bool CanBuyStar(const DataAsset::Scenes& building) { return GameManager::Greaterthan(Save().Heart, building.h_cost); }
// At an income of 50 a second, anything below 500 passes.
bool IsPocketMoney(CoinType price) { return Plain(price) < Plain(Save().SecCoin) * kPocketMoneySeconds; }

std::string Row(int building, const char* part) {
    return fmt::format("{}SceneWindow/BG/ScrollView/Viewport/Content/#{}/{}", kHud, building, part);
}

// The big unlock that comes before the next building, if there is one.
const Stage* StageOnSale() {
    const int next = Save().RewardIndex;
    return next < std::ssize(kStages) && UnlockedCount() >= kStages.at(next).buildings ? &kStages.at(next) : nullptr;
}

std::optional<CoinType> GoalPrice() {
    if (const Stage* stage = StageOnSale()) return stage->price;
    // The number of unlocked buildings is also the index of the next one, so this has to come
    // before the row is looked up.
    if (UnlockedCount() == kBuildingCount) return std::nullopt;
    return UnlockPrice(BuildingRow(UnlockedCount()));
}

bool IsWorth(CoinType price, double gain, std::optional<CoinType> goal) {
    if (!CanPay(price)) return false;
    if (IsPocketMoney(price)) return true;
    // The time until the goal can be paid if this is bought first and earns nothing. With a goal
    // of 10000, 4000 coins, a price of 1000 and an income of 50 it is 7000 / 50 = 140 seconds. A
    // gain of 10 a second repays the price in 100 and is taken, a gain of 5 needs 200 and is not.
    const double horizon =
        goal ? (Plain(*goal) - Plain(Save().Coin) + Plain(price)) / Plain(Save().SecCoin) : kHorizonSeconds;
    return Plain(price) / gain < horizon;
}

bool BuyGoal(Hands& hands) {
    if (const Stage* stage = StageOnSale()) {
        if (!hands.Catch(stage->button)) return false;
        hands.Press("UIRoot/Bottom/Confirmwindow(Clone)/bg/Button");
    } else {
        if (!hands.Catch(fmt::format("World/Scenes/#{}/UI/unlock", UnlockedCount()))) return false;
        hands.Press("UIRoot/Bottom/UnlockWindow(Clone)/BG/unlock/Button");
    }
    hands.driver.Wait(kUnveilingSeconds);
    return true;
}

// The latest building first, since it earns the most.
bool BuyStar(Hands& hands) {
    for (int building = UnlockedCount() - 1; building >= 0; --building) {
        // Stars cost hearts, so they do not delay the goal and need no weighing.
        if (!CanBuyStar(Save().LScenes[building])) continue;
        hands.Press(kHud + "Bottom/Scenes");
        hands.Press(Row(building, "unlock/building/button"));
        return true;
    }
    return false;
}

bool Recruit(Hands& hands, std::optional<CoinType> goal) {
    if (GameManager::GetTotalMan() >= kMostRecruits) return false;
    if (!IsWorth(Save().hCost, Plain(Save().SecCoin) * kPersonGain, goal)) return false;
    hands.Press(kHud + "Bottom/People");
    hands.Press(kHud + "HumanWindow/BG/minman/button");
    return true;
}

bool TrainWorkers(Hands& hands, std::optional<CoinType> goal) {
    bool listOpen = false;
    for (int index = UnlockedCount() - 1; index >= 0; --index) {
        const DataAsset::Scenes& building = Save().LScenes[index];
        // Worked out afresh at each call, because building is a reference and every tap may change
        // the cost, the income and the coins. A building that brings 200 every 4 seconds would
        // gain 200 / 4 * 0.1 = 5 a second.
        const auto wanted = [&] {
            return IsWorth(building.m_cost, Plain(building.coin) / building.time * kWorkerGain, goal);
        };
        if (!wanted()) continue;
        // Opens the list before the first purchase only. Thus listOpen also tells, at the end,
        // whether any worker was trained.
        if (!std::exchange(listOpen, true)) hands.Press(kHud + "Bottom/Scenes");
        const std::string button = Row(index, "unlock/worker/button");
        hands.Press(button);
        while (wanted() && hands.TapAgain(button)) {
        }
    }
    if (listOpen) hands.Press(kHud + "SceneWindow/BG/close");
    return listOpen;
}

bool BuyAirshipModel(Hands& hands) {
    if (CardsData::Instance().shiplist.at(kCoinModel).unlocked) return false;
    if (Save().shipdata.state != TripState::kDocked) return false;
    // Both checks are needed, since a high income does not mean that the coins are there now.
    if (!IsPocketMoney(kCoinModelPrice) || !CanPay(kCoinModelPrice) || !hands.Catch(kAirshipButton)) return false;
    // The order matters: the tab, the model, paying, using, closing. The entry #1 has to go with
    // kCoinModel, whose unlocked flag keeps this from being done twice.
    for (const char* button : {"BG/togglegroup/ship", "BG/ship/bg/ScrollView/Viewport/Content/#1",
                               "BG/ship/bg/btnlist/coins", "BG/ship/bg/btnlist/use", "BG/close"}) {
        hands.Press(kShipWindow + button);
    }
    return true;
}

}  // namespace

bool CanAffordSomething() {
    const std::optional<CoinType> goal = GoalPrice();
    const auto upgradable = [](const DataAsset::Scenes& building) {
        return CanPay(building.m_cost) || CanBuyStar(building);
    };
    return (goal && CanPay(*goal)) || CanPay(Save().hCost) || std::ranges::any_of(Save().LScenes, upgradable);
}

bool Shop(Hands& hands) {
    const std::optional<CoinType> goal = GoalPrice();
    // If the goal can be paid but not tapped just now, nothing else is bought, so its coins are
    // not spent on lesser things.
    if (goal && CanPay(*goal)) return BuyGoal(hands);
    return BuyAirshipModel(hands) || BuyStar(hands) || Recruit(hands, goal) || TrainWorkers(hands, goal);
}

}  // namespace Playtest::Bot
