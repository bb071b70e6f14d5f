/*
 * Pays out a finished trip of the second airship. SetComplete works out the pay and fills the
 * panel; OnComplete, reached by the button or through a doubling ad, locks the panel and starts
 * Finish, which waits, docks the ship and calls Reward. The pay travels through these steps in
 * creward and hreward, so nothing may work it out again once collecting has begun. The saved state
 * stays kBack until the wait is over, and collecting_ marks that time.
 */
#include <fmt/format.h>

#include "Engine/Animation/Skeleton.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/AppSettings.h"
#include "Game/Data/Rows.h"
#include "Game/Data/Saves.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/NativeBridge.h"
#include "Game/UI/Travel/Airship/MapSlots.h"
#include "Game/UI/Travel/Airship/Traveller.h"
#include "Game/UI/Travel/Airship/subwindow_shipB.h"
#include "Game/UI/Travel/TripPrizes.h"
#include "Game/World/Airship/ShipControllerB.h"
#include "Game/World/Shared/Purse.h"

namespace Game {

using namespace Framework;

namespace {

// What a second of travel pays, in seconds of income and in heart taps, and the insect rates that scale them.
constexpr float kIncomeShare = 0.33f;
constexpr float kHeartShare = 0.0083f;
constexpr int kCoinRate = 9;
constexpr int kHeartRate = 10;

// How long the three aim flags of the panel stay set before the prizes are handed over.
constexpr float kCollectSeconds = 1.5f;

// Empty when the trip brings no item.
std::string ItemPicture(const DataAsset::ShipDataB& trip) {
    if (trip.rewardtype == subwindow_shipB::kPostcard) return "image/unlock/card";
    if (trip.rewardtype == subwindow_shipB::kSpecialMan) return fmt::format("image/specail/{}", trip.rewardindex);
    if (trip.rewardtype != subwindow_shipB::kEgg) return "";
    const std::optional<Data::Insect> egg = Data::FindRow<Data::Insect>(trip.rewardindex);
    // The picture is named after the Bone of the egg's row, not after its index. Without a row the
    // result is empty, and the panel shows no item.
    return egg ? fmt::format("image/egg/{}", egg->Bone) : "";
}

}  // namespace

void subwindow_shipB::SetComplete() {
    DataAsset& data = DataAsset::Instance();
    const CardsData& cards = CardsData::Instance();
    const DataAsset::ShipDataB& trip = data.shipdataB;
    DataAsset::TinyMan& man = data.LToyman.at(trip.manid);
    role->Get<Skeleton>().SetSkin(SkinOf(man));
    // A trip uses up all the energy, also the part above the 180 points that can lengthen it.
    // Setting it to 0 does no harm when the window is opened again before collecting.
    man.energy = 0;

    const auto seconds = static_cast<float>(trip.total);
    // With both rates at 1, a trip of 500 seconds pays 500 x 0.33 = 165 times SecCoin and 500 x
    // 0.0083 = 4.15 times eHeart.
    creward = GameManager::Mul(data.SecCoin, seconds * kIncomeShare * GameManager::GetInsectRate(kCoinRate));
    hreward = GameManager::Mul(data.eHeart, seconds * kHeartShare * GameManager::GetInsectRate(kHeartRate));

    CompletionProps& panel = Props->Change(&ShipPropB::complete);
    panel.Set(&CompletionProps::coinnum, GameManager::CoinTypetToString(creward));
    panel.Set(&CompletionProps::heartnum, GameManager::CoinTypetToString(hreward));
    panel.Set(&CompletionProps::cname, man.name);
    panel.Set(&CompletionProps::csname, cards.shiplist.at(cards.ShipIndex).name);
    panel.Set(&CompletionProps::csicon, ShipIcon(cards.ShipIndex));
    panel.Set(&CompletionProps::iname, data.IslandList.at(trip.gametime).name);
    panel.Set(&CompletionProps::iicon, IslandPicture(trip.gametime));
    const std::string item = ItemPicture(trip);
    // SetCollecting reads this flag again to decide whether the item takes part in the collecting.
    panel.Set(&CompletionProps::reward, !item.empty());
    if (!item.empty()) {
        panel.Set(&CompletionProps::rewardicon, item);
        panel.Set(&CompletionProps::rewardicon1, item);
    }
    SetProps();
}

void subwindow_shipB::DoubleReward() {
    NativeBridge::RequestAd(AdPlacement::kShip, {AppSettings::Instance().tokens.tripAdRequest});
}

void subwindow_shipB::OnComplete() {
    AnalysicManager::Inst().Event_Ca(AppSettings::Instance().tokens.tripFinished);
    // Comes before the routine starts: it disables both buttons and sets collecting_, so neither a
    // second tap nor a late ad can start another Finish for the same trip.
    SetCollecting(true);
    AudioManager::Inst().PlaySound(Sound::kTripComplete);
    IEnumeratorTool::StartCoroutine(this, Finish());
    AnalysicManager::Inst().Event_FireBase("ship_window", "完成旅行", "CompleteJourney", 0, 0,
                                           "coin:" + GameManager::CoinTypetToString(creward));
}

void subwindow_shipB::SetCollecting(bool collecting) {
    collecting_ = collecting;
    complete->interactable = AD->interactable = !collecting;
    CompletionProps& panel = Props->Change(&ShipPropB::complete);
    panel.Set(&CompletionProps::coinaim, collecting);
    panel.Set(&CompletionProps::heartaim, collecting);
    // Without an item there is nothing to collect but coins and hearts, so this flag stays off.
    panel.Set(&CompletionProps::rewardaim, collecting && panel.reward);
    SetProps();
}

Routine subwindow_shipB::Finish() {
    co_await Seconds(kCollectSeconds);
    DataAsset::ShipDataB& trip = DataAsset::Instance().shipdataB;
    GameManager::Inst().UpdateAchievement(AchievementKind::kTrip);
    Disembark(trip.manid);
    Airship().ShowReward(false);
    // The trip is docked before Reward runs, because Reward can show the map or save the game, and
    // neither may meet a trip that still waits to be collected.
    trip.state = TripState::kDocked;
    trip.isshow = false;
    // Frees the buttons again for the next trip; the flag would otherwise keep OpenUI from filling
    // the panel.
    SetCollecting(false);
    Reward();
}

void subwindow_shipB::Reward() {
    DataAsset& data = DataAsset::Instance();
    const DataAsset::ShipDataB& trip = data.shipdataB;
    // An egg or a person arrives in the world, which the window would hide.
    if ((trip.rewardtype == kEgg || trip.rewardtype == kSpecialMan) && IsOpen) Close();
    switch (trip.rewardtype) {
        case kPostcard:
            // Granted first, so that the dot set below takes the new card into account.
            GrantPostcard(trip.gametime, trip.rewardindex);
            // ShowMap refreshes the dot for the island chosen on the map and hides the postcard
            // hint. The two calls after it must therefore follow, to mark the island of the trip
            // and bring the hint up.
            ShowMap();
            SetStoryDot(trip.gametime);
            ShowPostcardHint(true);
            break;
        case kEgg: GrantEgg(trip.gametime, trip.rewardindex); break;
        case kSpecialMan:
            // From now on GetRewardindex draws postcards for this island instead of its person.
            ++data.IslandList.at(trip.gametime).special;
            Send(Win_Game, Msg_SpecailMan, trip.rewardindex);
            break;
        default: ShowMap();
    }
    // Coins and hearts are paid for each kind of trip, also for one without an item.
    GainCoins(creward);
    GainHearts(hreward);
    if (trip.rewardtype == kPostcard) SaveGame();
}

}  // namespace Game
