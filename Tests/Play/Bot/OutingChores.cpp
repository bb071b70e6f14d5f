/*
 * Looks after the insects, the piggy bank and the airship's trips. Each chore reads the game's
 * state to decide what to tap, and nothing is remembered here between calls, so a long job such as
 * a trip moves on a little with each call. TendInsects picks one insect and leaves it to Tend.
 * Travel chooses between SetOff, for a docked ship, and VisitTraveller, for one that is under way.
 */
#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "Game/Data/CardsData.h"
#include "Game/Data/InsectFacts.h"
#include "Game/Data/Limits.h"
#include "Game/UI/Travel/Trip/TripRules.h"
#include "Play/Bot/Chores.h"
#include "Play/Trips.h"

namespace Playtest::Bot {
namespace {

using namespace Game;

const std::string kInsectWindow = "UIRoot/Bottom/InsectWindow(Clone)/";
const std::string kInsectPage = kInsectWindow + "BG/bg/insect/";

constexpr int kSnack = 1, kSnackPrice = 5;
constexpr double kToolSeconds = 2, kHatchSeconds = 2.5;
// A trip's fare, and something left over for the insects.
constexpr int kDiamondsToTravel = 60;
constexpr int kPeopleOnFirstPage = 12;
// Enough for four events at the cost that VisitTraveller checks before it starts one.
constexpr float kEnergyToTravel = 4 * Trip::kEventEnergy;

const DataAsset& Save() { return DataAsset::Instance(); }

// Through whichever insect is not hidden by another.
bool OpenInsectPage(Hands& hands, int index) {
    const int count = static_cast<int>(Save().LInsect.size());
    for (int other = 0; other < count; ++other) {
        // Starts with the wanted insect and goes round the list: with 3 insects and index 1 it
        // tries 1, 2 and 0. If another one opened the window, the list inside it is used to switch
        // to the wanted one.
        if (!hands.Open(fmt::format("World/Insect/#{}/#0/#0", (index + other) % count), kInsectPage)) continue;
        if (other > 0) hands.Press(fmt::format("{}BG/bg/ScrollView/Viewport/Content/#{}/bg", kInsectWindow, index));
        return true;
    }
    return false;
}

// The first egg's guide: an introduction, a hand on the tool, and a hand on the level button.
bool FollowInsectGuide(Hands& hands) {
    bool guided = false;
    // The second round catches a pointer that appears only after a later one in the list was
    // pressed.
    for (int round = 0; round < 2; ++round) {
        for (const char* pointer : {"guid1/#0", "guid2/#0", "guid3/#0"}) {
            if (!Shows(kInsectWindow + pointer)) continue;
            hands.Press(kInsectWindow + pointer);
            hands.driver.Wait(kHatchSeconds);
            guided = true;
        }
    }
    return guided;
}

void Tend(Hands& hands, int index) {
    if (!OpenInsectPage(hands, index)) return;
    // A copy, so that the choice below rests on the state before the guide's taps. If the guide
    // did anything, no tool is used on top of it.
    const Insects::Record insect = Save().LInsect.at(index);
    if (!FollowInsectGuide(hands) && insect.eggstate != Insects::kNoNeed) {
        // An egg's state is itself the number of the tool button, so state 3 presses toolitem3. A
        // hatched insect gets the snack.
        const int tool = Insects::IsEgg(insect) ? insect.eggstate : kSnack;
        hands.Press(fmt::format("{}btnlist/toolitem{}/btn", kInsectPage, tool));
        hands.driver.Wait(kToolSeconds);
    }
    if (Shows(kInsectPage + "info/level")) {
        hands.Press(kInsectPage + "info/level");
        hands.driver.Wait(kHatchSeconds);
    }
    hands.Press(kInsectWindow + "BG/close");
}

void SetOff(Hands& hands) {
    const bool affordable = Trip::IsFirstTrip() || Save().Diamond >= kDiamondsToTravel;
    const auto people = Save().LToyman | std::views::take(kPeopleOnFirstPage);
    const auto freshest = std::ranges::max_element(people, {}, &DataAsset::TinyMan::energy);
    // The airship is tapped last, once fare and energy are known to suffice, so that its window is
    // not opened for nothing. The position among the first 12 people is also the index that Depart
    // gets.
    if (!affordable || freshest->energy < kEnergyToTravel || !hands.Catch(kAirshipButton)) return;
    Depart(hands.driver, static_cast<int>(freshest - people.begin()));
}

void VisitTraveller(Hands& hands) {
    OpenTrip(hands.driver);
    // Waiting stars come first, so that the checks below see the state after they are collected.
    // Then either another event starts, or, with the last box level reached or too little energy
    // left, the box is opened and the traveller comes home.
    if (Trip::ResultWaits()) CollectStars(hands.driver);
    if (Trip::Record().rewardtype < kLastBoxLevel && Trip::Traveller().energy >= Trip::kEventEnergy) {
        StartEvent(hands.driver, EventChoice::kEasy);
        hands.Press(kTripWindow + "BG/Title/close");
        return;
    }
    OpenBox(hands.driver);
    ComeHome(hands.driver);
    hands.Press(kShipWindow + "BG/close");
}

}  // namespace

void TendInsects(Hands& hands) {
    if (Save().RewardIndex <= UnlockStage::kInsectIsland) return;
    if (CanTap(kHud + "Top/reward")) {
        hands.Press(kHud + "Top/reward");
        hands.Press(kHud + "SpecialWindow/BG/Button");
    }
    const auto grows = [](const Insects::Record& insect) { return insect.level < kInsectMaxLevel; };
    // The first insect below the top level. If there is none, this equals the size of the list and
    // matches no index, so only eggs are cared for.
    const auto pupil = std::ranges::find_if(Save().LInsect, grows) - Save().LInsect.begin();
    for (int index = 0; index < std::ssize(Save().LInsect); ++index) {
        const Insects::Record& insect = Save().LInsect[index];
        const bool cared = Insects::IsEgg(insect) || (index == pupil && Save().Diamond >= kSnackPrice);
        // One insect per call. Diamonds are checked for the snack alone, not for an egg's tool.
        if (cared && insect.eggstate != Insects::kNoNeed) return Tend(hands, index);
    }
}

void FillPiggyBank(Hands& hands) {
    const CardsData& cards = CardsData::Instance();
    if (cards.Piggydata.IsFull()) {
        const std::string claim = "UIRoot/Bottom/PiggyWindow(Clone)/BG/Get";
        if (hands.Open("World/insect_island(Clone)/piggy/Canvas/Button", claim)) hands.Press(claim);
    } else if (cards.Coindata.Current >= cards.Coindata.Max / 2) {
        const Engine::Node& coins = hands.driver.Find("World/Coins");
        // The piggy bank is looked at again before each coin, so the taps stop as soon as it is
        // full.
        for (int coin = 0; coin < coins.ChildCount() && !cards.Piggydata.IsFull(); ++coin) {
            hands.Catch(fmt::format("World/Coins/#{}/#0/#0", coin));
        }
    }
}

void Travel(Hands& hands) {
    if (Save().RewardIndex == UnlockStage::kAirship) return;
    if (Trip::Record().state == TripState::kDocked) return SetOff(hands);
    // While an event is running and has no result yet, the traveller is left alone.
    if (Shows(kTripNotice) && (Trip::ResultWaits() || !Trip::IsAt(TripStep::kEvent))) VisitTraveller(hands);
}

}  // namespace Playtest::Bot
