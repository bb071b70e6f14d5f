/*
 * Takes the second airship from the map to its departure, and picks the panel to show by the saved
 * state: docked, travelling or back. StartOff takes the fare, fills in the trip and settles at
 * once which item it will bring; the coins and hearts are worked out after the return. The item is
 * drawn in two steps that depend on each other, first its type and then its index. Finished ads
 * come back through AdCallback, which either doubles the pay and collects it or refills a person's
 * energy.
 */
#include "Game/UI/Travel/Airship/subwindow_shipB.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/UI/Toggle.h"
#include "Game/Data/AppSettings.h"
#include "Game/Data/Limits.h"
#include "Game/Data/Rows.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/NativeBridge.h"
#include "Game/UI/Travel/Airship/Traveller.h"
#include "Game/UI/Travel/Album/subwindow_storyB.h"
#include "Game/UI/Travel/TripPrizes.h"
#include "Game/World/Airship/ShipControllerB.h"

namespace Game {

using namespace Framework;

namespace {

constexpr ShipTab::Prices kModelPrices{.coins = {300, 5}, .diamonds = 300};
constexpr int kTripDiamonds = 30;
constexpr int kLastOpenIsland = 2;
constexpr float kRefilledEnergy = 100;
constexpr int kUnreadDot = 0;

// A trip takes so many seconds for each point of energy, within these limits.
constexpr int kSecondsPerEnergy = 5;
constexpr float kLeastEnergy = 60;
constexpr float kMostEnergy = 180;
constexpr int kTripLengthRate = 11;

// An island's special person comes once its postcards from this one on are won.
constexpr int kFirstSeriesCard = 4;
constexpr int kFirstIslandsPerson = 32;

int TripSeconds(float energy) {
    // Energy 100 gives 100 x 5 = 500 seconds. Energy 30 is raised to 60 and gives 300, and 250 is
    // cut to 180 and gives 900. The cast drops fractions first, so 75.9 counts as 75 and gives
    // 375.
    const int seconds = static_cast<int>(std::clamp(energy, kLeastEnergy, kMostEnergy)) * kSecondsPerEnergy;
    return static_cast<int>(static_cast<float>(seconds) * GameManager::GetInsectRate(kTripLengthRate));
}

}  // namespace

void ShipPropB::Describe(Bindings<ShipPropB>& bind) {
    bind.Text("eggnum", &ShipPropB::eggnum, "BG/journey/map/info/info/line1/num");
    bind.Text("storynum", &ShipPropB::storynum, "BG/journey/map/info/info/line2/num");
    bind.Text("specialnum", &ShipPropB::specialnum, "BG/journey/map/info/info/line3/num");
    bind.Text("btntext", &ShipPropB::btntext, "BG/journey/map/Button/Text");
    bind.Text("num", &ShipPropB::num, "GoWindow/BG/page/Text");
    bind.Show("btn", &ShipPropB::btn, "GoWindow/BG/btn");
    bind.Show("ebtn", &ShipPropB::ebtn, "GoWindow/BG/ebtn");
    bind.Nested("complete", &ShipPropB::complete, "complete");
}

void subwindow_shipB::RegisterActions() {
    On(Msg_OpenShipB, &subwindow_shipB::OpenUI);
    On(Msg_SetIsland, &subwindow_shipB::SetIsland);
    On(Msg_ShipSetDot, &subwindow_shipB::SetDot);
    On(Msg_Ad, &subwindow_shipB::AdCallback);
}

ShipControllerB& subwindow_shipB::Airship() { return WorldAirship().Get<ShipControllerB>(); }

void subwindow_shipB::Init() {
    AddSubWindow<subwindow_storyB>(kAlbum, "story").Init();
    InitShared(kModelPrices);

    picker_->TinyManindex = DataAsset::Instance().shipdataB.manid;
    picker_->onChanged.Add(this, &subwindow_shipB::ShowChoice);
    shipTab_->onChosen.Add(this, [](int model) { Airship().SetShip(model); });
    toggle->At("journey").Get<Toggle>().onValueChanged.Add(this, &subwindow_shipB::onValueChanged);
    // The field points at the icon, which carries the unread dot; the button sits on the icon's
    // parent.
    story->Parent()->Get<Button>().onClick.Add(this, &subwindow_shipB::OpenStory);
    ebtn->onClick.Add(this, &subwindow_shipB::ResumeEnergy);
    complete->onClick.Add(this, &subwindow_shipB::OnComplete);
    AD->onClick.Add(this, &subwindow_shipB::DoubleReward);
    cclose->onClick.Add(this, &subwindow_shipB::Close);
    tclose->onClick.Add(this, &subwindow_shipB::Close);
}

void subwindow_shipB::OpenUI(bool showGuide) {
    if (!TryOpen()) return;
    if (showGuide) guid1->SetActive(true);
    switch (DataAsset::Instance().shipdataB.state) {
        case TripState::kDocked: ShowMap(); break;
        case TripState::kTravelling: ShowPanel(kTravellingPanel); break;
        case TripState::kBack:
            ShowPanel(kCompletionPanel);
            NativeBridge::CheckAd(AdPlacement::kShip);
            // During the wait in Finish the state is still kBack. Filling the panel again then
            // would work out creward and hreward afresh and lose a doubling before Reward pays it.
            if (!collecting_) SetComplete();
            break;
    }
}

// One toggle serves both tabs: when the journey goes off, the models are shown.
void subwindow_shipB::onValueChanged(bool onMap) {
    journey->SetActive(onMap);
    shipTab_->Show(!onMap);
}

void subwindow_shipB::AdCallback(const std::string& placement) {
    if (placement == AdPlacement::kShip) {
        // An ad can end after the player has already collected, or when no trip is waiting; the
        // pay must then stay as it is. Since a doubling goes on to OnComplete, which sets
        // collecting_, a trip's pay is doubled at most once.
        if (collecting_ || DataAsset::Instance().shipdataB.state != TripState::kBack) return;
        creward = GameManager::Mul(creward, 2);
        hreward = GameManager::Mul(hreward, 2);
        OnComplete();
    } else if (placement == AdPlacement::kEnergy && picker_->Chosen()) {
        // Goes to the person who is chosen when the ad ends. The 100 points are worth a trip of
        // 500 seconds before the insect rate.
        picker_->Chosen()->energy = kRefilledEnergy;
        picker_->SetTinyMan();
    }
}

// --- The map.

void subwindow_shipB::ShowMap() {
    // Reward comes through here too, when the completion panel may still be up.
    ShowPanel(kCompletionPanel, false);
    ShowPanel(kMainPanel);
    // Sent as a message so that other listeners to Msg_SetIsland follow. This window's own
    // SetIsland is registered for it as well, and stays silent because the number is the one it
    // holds.
    Send(Win_Game, Msg_SetIsland, Islandindex);
}

// Takes the island's own number, with no map slot to translate, and checks it against the old one
// for the sound before storing it.
void subwindow_shipB::SetIsland(int island) {
    if (island != Islandindex) AudioManager::Inst().PlaySound(Sound::kTripChoose);
    Islandindex = island;
    const DataAsset::IslandData& won = DataAsset::Instance().IslandList.at(island);
    // Islands 0 to 2 can be travelled to.
    Props->Set(&ShipPropB::btntext, AllowTravel(island <= kLastOpenIsland));
    Props->Set(&ShipPropB::eggnum, fmt::format("{}/{}", won.egg, kEggsPerIsland));
    Props->Set(&ShipPropB::storynum, fmt::format("{}/{}", won.story, kPostcardsPerIsland));
    Props->Set(&ShipPropB::specialnum, fmt::format("{}/1", won.special));
    SetProps();
    SetStoryDot(island);
    ShowPostcardHint(false);
}

void subwindow_shipB::SetStoryDot(int island) { story->Child(kUnreadDot).SetActive(HasUnreadPostcard(island)); }

void subwindow_shipB::OpenStory() {
    subwindow_storyB& album = *GetSubWindow<subwindow_storyB>();
    album.SetPageIndex(Islandindex);
    album.Open();
    ShowPostcardHint(false);
}

// --- The departure.

void subwindow_shipB::GoToIsland() {
    AirshipWindow::GoToIsland();
    // StartOff takes the fare without asking again, so a purse that is too small is stopped here:
    // 29 diamonds leave the button dead, 30 are enough.
    go->interactable = DataAsset::Instance().Diamond >= kTripDiamonds;
}

void subwindow_shipB::ShowChoice() {
    const DataAsset::TinyMan* man = picker_->Chosen();
    // Pages count from 0 inside and from 1 on the screen, so page 0 of 4 reads "1/4".
    Props->Set(&ShipPropB::num, fmt::format("{}/{}", picker_->page + 1, TinyManPicker::PageCount()));
    Props->Set(&ShipPropB::btn, man && man->energy > 0);
    // The two buttons exclude each other: energy above 0 shows the departure, 0 or less the
    // refill, and with nobody chosen both are hidden.
    Props->Set(&ShipPropB::ebtn, man && man->energy <= 0);
    SetProps();
}

void subwindow_shipB::ResumeEnergy() {
    NativeBridge::RequestAd(AdPlacement::kEnergy, {AppSettings::Instance().tokens.tripAdRequest});
}

void subwindow_shipB::StartOff() {
    AnalysicManager::Inst().Event_Ca(AppSettings::Instance().tokens.tripStart);
    // Needs a chosen person. ShowChoice keeps btn hidden while there is none.
    const float energy = picker_->Chosen()->energy;
    // Stands before the fare is taken, so a tired person costs no diamonds.
    if (energy <= 0) {
        picker_->SetTinyMan();
        return;
    }
    AudioManager::Inst().PlaySound(Sound::kTravelShip);
    DataAsset& data = DataAsset::Instance();
    data.Diamond -= kTripDiamonds;
    Send(Win_Game, Msg_Diamond);

    DataAsset::ShipDataB& trip = data.shipdataB;
    // Despite its name, gametime holds the island's number; the draw, the panel and the reward all
    // use it as an index.
    trip.gametime = Islandindex;
    trip.manid = picker_->TinyManindex;
    trip.state = TripState::kTravelling;
    // Fixed from the energy at departure. The energy itself is set to 0 later, by SetComplete.
    trip.total = TripSeconds(energy);
    trip.time = 0;
    Airship().onDisVisible();
    // Needs gametime, which is filled in above, and must run before GetRewardindex, which reads
    // the type that is set here.
    SetTravelData();
    GetRewardindex();
    Depart(kTripDiamonds);
}

void subwindow_shipB::SetTravelData() {
    DataAsset& data = DataAsset::Instance();
    data.traveldata.count = 0;
    const std::optional<Prize> prize = DrawPostcardOrEgg(data.shipdataB.gametime);
    // No prize gives kNoItem, an egg gives kEgg, and whatever else is drawn counts as a postcard.
    data.shipdataB.rewardtype = !prize ? kNoItem : *prize == Prize::kEgg ? kEgg : kPostcard;
}

// Finds the index that goes with the drawn type, and may still change the type: an egg without a
// row becomes no item, and a postcard can become the island's special person.
void subwindow_shipB::GetRewardindex() {
    DataAsset& data = DataAsset::Instance();
    DataAsset::ShipDataB& trip = data.shipdataB;
    const int island = trip.gametime;
    // A trip without an item passes here as well. Its type stays kNoItem, so the index it gets is
    // not used.
    if (trip.rewardtype != kPostcard) {
        trip.rewardindex = NextEggId(island);
        // Not every island has eggs in the table.
        if (!Data::FindRow<Data::Insect>(trip.rewardindex)) trip.rewardtype = kNoItem;
        return;
    }
    const std::vector<CardsData::Carddata>& cards = CardsData::Instance().Postcards(island);
    const bool seriesWon =
        std::ranges::none_of(cards.begin() + kFirstSeriesCard, cards.end(), &CardsData::Carddata::islocked);
    // The count of special people must still be 0, which keeps the person from coming twice;
    // afterwards the draw goes on with postcards.
    if (seriesWon && data.IslandList.at(island).special == 0) {
        trip.rewardtype = kSpecialMan;
        // Island 2 gives person 32 + 2 = 34.
        trip.rewardindex = kFirstIslandsPerson + island;
    } else {
        trip.rewardindex = DrawLockedPostcard(island);
    }
}

}  // namespace Game
