/*
 * Runs the map side of the airship window and settles a finished trip. Opening looks at the saved
 * trip state: a ship that is away leads straight to the trip sub-window, anything else to the map.
 * SetIsland refreshes everything that depends on the chosen island, and Islandindex then carries
 * that choice to the album, the showroom and the departure. A return is settled on the first
 * opening after it, when the state goes from kBack to kDocked.
 */
#include "Game/UI/Travel/Airship/subwindow_ship.h"
#include "Game/Data/Saves.h"

#include <algorithm>
#include <span>
#include <utility>

#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Toggle.h"
#include "Framework/Resources/VnResources.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Game/Data/Limits.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/UI/Travel/Airship/MapSlots.h"
#include "Game/UI/Travel/Airship/Traveller.h"
#include "Game/UI/Travel/Album/subwindow_story.h"
#include "Game/UI/Travel/Trip/subwindow_trip.h"
#include "Game/World/Airship/ShipController.h"
#include "Game/World/Room/RoomController.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {

using namespace Framework;

namespace {

// The values serve twice: as the child number of each toggle and as the index that onValueChanged
// receives, so their order must match the toggle group.
enum Tab { kJourneyTab, kAlbumTab, kModelsTab };

// Under an island's slot, and under the album's tab.
constexpr ChildPath kIslandButton{0};
constexpr ChildPath kNewItemDot{0, 0};
constexpr int kUnreadDot = 2;

constexpr ShipTab::Prices kModelPrices{.coins = {300, 3}, .diamonds = 100};

// What each find adds to an island's completion; all of them make 100.
constexpr int kPostcardPercent = 3;
constexpr int kEggPercent = 5;
constexpr int kRoomItemPercent = 3;

// Banks the taps for which the showroom's resident gives hearts. It outlives the window, which a change of language
// unloads, so that there is always exactly one refill.
class RoomRefill {
public:
    // The exchange sets the flag and gives back its old value, so when a newly made window calls
    // this again no second loop starts beside the first.
    void Start() {
        if (!std::exchange(started_, true)) IEnumeratorTool::StartCoroutine(RoomCount());
    }

private:
    static constexpr int kMostTaps = 10;
    static constexpr float kSecondsPerTap = 15;

    static Routine RoomCount() {
        for (GameManager& game = GameManager::Inst();;) {
            // The count is looked at before the wait, so the first refill does not cost 15
            // seconds. At 10 the loop adds nothing but keeps turning, and so resumes by itself
            // once taps have been used.
            if (game.GetRoomCount() < kMostTaps) game.SetRoomCount(1);
            co_await Seconds(kSecondsPerTap);
        }
    }

    bool started_ = false;
};

}  // namespace

void ShipProp::Describe(Bindings<ShipProp>& bind) {
    bind.Slider("fillamount", &ShipProp::fillamount, "BG/journey/map/info/progress");
    bind.Text("progress", &ShipProp::progress, "BG/journey/map/info/progress/num");
    bind.Text("btntext", &ShipProp::btntext, "BG/journey/map/Button/Text");
    bind.ShowChildren("num", &ShipProp::num, "GoWindow/BG/page/dot");
    bind.Show("btn", &ShipProp::btn, "GoWindow/BG/btn");
    bind.Text("btn_text", &ShipProp::btn_text, "GoWindow/BG/btn/Text");
    bind.Show("fare", &ShipProp::fare, "GoWindow/BG/btn/icon");
    bind.Nested("complete", &ShipProp::complete, "complete");
}

void subwindow_ship::RegisterActions() {
    On(Msg_OpenShip, &subwindow_ship::OpenUI);
    On(Msg_SetIsland, &subwindow_ship::SetIsland);
    On(Msg_ShipSetDot, &subwindow_ship::SetDot);
    On(Msg_FlashDia, &subwindow_ship::FlashDia);
}

void subwindow_ship::Init() {
    Islandindex = kOpenIsland;
    Service<RoomRefill>().Start();
    AddSubWindow<subwindow_story>(kAlbum, "story").Init();
    AddSubWindow<subwindow_trip>(kTrip, "eventwindow").Init();
    InitShared(kModelPrices);
    // Kept before GoToIsland can move the text: a free trip sets the offset to 0, and the place
    // beside the gem would otherwise be lost.
    fareTextX_ = fareText->offset.x;

    picker_->TinyManindex = DataAsset::Instance().shipdata.manid;
    picker_->onChanged.Add(this, &subwindow_ship::ShowChoice);
    shipTab_->onChosen.Add(this, [](int model) { ShipController::InScene().SetShip(model); });
    tclose->onClick.Add(this, &subwindow_ship::TClose);
    ButtonOf(*guid5).onClick.Add(this, &subwindow_ship::guid5click);
    for (const auto& slot : content->Children())
        slot->Child(kIslandButton).Get<Button>().onClick.Add(this, &subwindow_ship::OpenStory);
    for (const Tab tab : {kJourneyTab, kAlbumTab, kModelsTab})
        toggle->Child(tab).Get<Toggle>().onValueChanged.Add(this, [this, tab](bool on) { onValueChanged(on, tab); });
}

void subwindow_ship::OpenUI(bool showPointer) {
    if (!TryOpen()) return;
    DataAsset& data = DataAsset::Instance();
    // With a trip already counted the pointer is guid5, whose click leads to the showroom; before
    // that it is guid1.
    if (showPointer) (data.Achievement(AchievementKind::kTrip).number != 0 ? *guid5 : *guid1).SetActive(true);

    DataAsset::ShipData& trip = data.shipdata;
    if (trip.state == TripState::kTravelling) {
        GetSubWindow<subwindow_trip>()->Open();
        return;
    }
    // SetIsland is silent when it is given the number that is held.
    Islandindex = MapSlotOf(Islandindex);
    // SetIsland takes a slot and maps it back to an island, so Islandindex holds a slot number
    // just for this moment.
    SetIsland(Islandindex);
    ShowPanel(kMainPanel);
    // Moving the state on to kDocked makes this happen once for each trip; the next opening skips
    // it.
    if (trip.state == TripState::kBack) {
        Disembark(trip.manid);
        trip.state = TripState::kDocked;
        MarkSpentOrGranted();
    }
}

// Runs for the tab that goes off as well as for the one that comes on, so each page is hidden by
// its own toggle. Reports are sent just for a tab that comes on.
void subwindow_ship::onValueChanged(bool isOn, int index) {
    AnalysicManager& analytics = AnalysicManager::Inst();
    subwindow_story& album = *GetSubWindow<subwindow_story>();
    if (index == kJourneyTab) {
        journey->SetActive(isOn);
    } else if (index == kModelsTab) {
        shipTab_->Show(isOn);
        if (!isOn) return;
        analytics.Report("111132", "subwindow_ship", "飞艇皮肤页面", "Tag_shipskin");
    } else if (isOn) {
        // The album is given the island chosen on the map before it opens, so that it does not
        // open on an earlier one.
        album.SetPageIndex(Islandindex);
        album.Open();
        ShowPostcardHint(false);
        analytics.Report("111131", "subwindow_ship", "明信片页面", "Tag_story");
    } else {
        album.Close();
    }
}

// Takes a position on the map. From the translation by IslandInSlot on, all steps work with the
// island's number, which is what the data lists are indexed by.
void subwindow_ship::SetIsland(int slot) {
    if (slot != Islandindex) AudioManager::Inst().PlaySound(Sound::kTripChoose);
    Islandindex = IslandInSlot(slot);
    Props->Set(&ShipProp::btntext, AllowTravel(Islandindex == kOpenIsland));
    SetPrgress(Islandindex);
    // SetPrgress fills Props without calling SetProps itself, so it has to come before this line.
    SetProps();
    SetStoryDot(Islandindex);
    ShowPostcardHint(false);
}

void subwindow_ship::SetPrgress(int island) {
    const DataAsset::IslandData& won = DataAsset::Instance().IslandList.at(island);
    // RoomItemList is one flat list with a run of kRoomItemsPerIsland entries for each island, in
    // island order. It must reach to the end of this island's run, since subspan does not check.
    const auto items =
        std::span(CardsData::Instance().RoomItemList).subspan(island * kRoomItemsPerIsland, kRoomItemsPerIsland);
    // Counts whatever is no longer kNotFound, so an item still adds to the completion after it has
    // left the kFound state.
    const auto found = static_cast<int>(kRoomItemsPerIsland - std::ranges::count(items, RoomItemState::kNotFound));
    // Two postcards, one egg and four room items make 6 + 5 + 12 = 23, shown as "23%" with the bar
    // at 0.23.
    const int percent = kPostcardPercent * won.story + kEggPercent * won.egg + kRoomItemPercent * found;
    Props->Set(&ShipProp::progress, std::to_string(percent) + "%");
    Props->Set(&ShipProp::fillamount, static_cast<float>(percent) / 100);

    // The children of content stand in map order, so the island number has to be turned back into
    // a slot.
    const Node& selected = content->Child(MapSlotOf(island));
    // Unlike the percentage, the dot counts items that are in the kFound state right now.
    selected.Child(kNewItemDot).SetActive(std::ranges::count(items, RoomItemState::kFound) > 0);
    for (const auto& slot : content->Children())
        slot->Child(kIslandButton).Get<Button>().interactable = slot.get() == &selected;
}

void subwindow_ship::SetStoryDot(int island) { story->Child(kUnreadDot).SetActive(HasUnreadPostcard(island)); }

void subwindow_ship::OpenStory() {
    // The slot buttons all lead here, but just one island has a showroom to open.
    if (Islandindex != kOpenIsland) return;
    AnalysicManager::Inst().Report("111114", "ship_window", "查看陈列室", "roomclcik");
    auto& room = Spawn("ScenePrefab/room/Room", SceneRoot()).Get<RoomController>();
    room.InitWithIndex(kOpenIsland);
    // The pointer's visibility tells the room whether to give its own guidance.
    if (guid5->Active()) room.SetGuide();
    RoomController::ShowIslands(false);
}

void subwindow_ship::guid5click() {
    OpenStory();
    // Hidden after the call, because OpenStory still reads whether the pointer is active.
    guid5->SetActive(false);
}

}  // namespace Game
