// subwindow_trip: opening the box, which grants a reward for each of its levels and ends the trip.
#include <fmt/core.h>

#include <array>

#include "Engine/Core/Random.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/InsectFacts.h"
#include "Game/Data/Limits.h"
#include "Game/Data/Saves.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/UI/Travel/Trip/TripRules.h"
#include "Game/UI/Travel/Trip/subwindow_trip.h"
#include "Game/World/Airship/ShipController.h"
#include "Game/World/Shared/Purse.h"

namespace Game {

using namespace Framework;

namespace {

// In the reward view, and in each of its slots.
constexpr ChildPath kBox{0}, kSlotRow{2};
constexpr ChildPath kDetailButton{2};

// Where the slots come to rest, and where they wait inside the box.
constexpr std::array<Vec3, kLastBoxLevel + 1> Vlist{{{-200, 100, 0}, {0, 100, 0}, {200, 100, 0}, {0, -100, 0}}};
constexpr Vec3 kInsideBox{0, -200, 0};
constexpr float kOpeningSeconds = 1.5f, kSlotSeconds = 0.3f, kSlotInterval = 0.1f;

// An island's room items from this one on are rare.
constexpr int kFirstRareItem = 6;
constexpr int kDiamondsPerLevel = 10;

// What a room item pays when it is found again: so many heart gifts, or seconds of income.
struct Refund {
    enum { kCoins, kHearts } currency;
    float times;
};
// Indexed by an item's place on its island, so the order of the rows matters. With ten items to an
// island, item 27 is place 7 of island 2 and pays 200 heart gifts.
constexpr std::array<Refund, kRoomItemsPerIsland> kRefunds{{
    {Refund::kCoins, 200},
    {Refund::kHearts, 100},
    {Refund::kCoins, 200},
    {Refund::kCoins, 200},
    {Refund::kHearts, 100},
    {Refund::kCoins, 400},
    {Refund::kCoins, 400},
    {Refund::kHearts, 200},
    {Refund::kHearts, 300},
    {Refund::kCoins, 600},
}};

int Island() { return Trip::Record().islandid; }
int BoxLevel() { return Trip::Record().rewardtype; }

// Both bounds count within the island, and end itself is not drawn. The result counts over all
// islands: with ten items each, a draw of 3 on island 2 gives 23.
int DrawRoomItem(int first, int end) { return Island() * kRoomItemsPerIsland + Random().Int(first, end); }

// For a room item, b_numicon tells a refunded one from a new one. Diamonds do not get here, since
// onItemClick returns first.
const char* DetailText(const BoxItemProps& slot) {
    if (slot.type == Prize::kPostcard) return "UI269";
    if (slot.type == Prize::kEgg) return "UI267";
    return slot.b_numicon ? "UI270" : "UI268";
}

}  // namespace

void subwindow_trip::InitBox() {
    openbtn->onClick.Add(this, &subwindow_trip::OpenClick);
    box1btn->onClick.Add(this, &subwindow_trip::Box1btnClick);
    close->onClick.Add(this, &subwindow_trip::CloseClick);
    box2btn->onClick.Add(this, &subwindow_trip::Box2btnClick);
    for (int i = 0; i < std::ssize(Vlist); ++i) {
        // The lambda below copies i, so that each button keeps its own slot number, which is also
        // the index in Itemlist.
        Button& detail = reward->Child(kSlotRow).Child(i).Child(kDetailButton).Get<Button>();
        detail.onClick.Add(this, [this, i] { onItemClick(i); });
    }
}

// Only asks for confirmation. Nothing is granted before Box1btnClick, so CloseClick has nothing to
// undo.
void subwindow_trip::OpenClick() {
    confirm->SetActive(true);
    Props->Set(&TripProps::box1skin, BoxSkin(BoxLevel()));
    SetProps();
    AnalysicManager::Inst().Event_FireBase("ship_window", "领取宝箱", fmt::format("level_{}", BoxLevel()));
    AnalysicManager::Inst().Event_Ca("111118");
}

void subwindow_trip::CloseClick() { confirm->SetActive(false); }

void subwindow_trip::Box1btnClick() {
    // The insect window lists the saved insects when it is loaded, and would list a new egg twice.
    UIManager::Inst().LoadWindow(Win_Insect);
    confirm->SetActive(false);
    reward->SetActive(true);
    Props->Set(&TripProps::box2skin, BoxSkin(BoxLevel()));
    Props->Set(&TripProps::detail, false);
    SetProps();
    Skeleton& box = reward->Child(kBox).Get<Skeleton>();
    box.PlayOnce("open", this, [&box] { box.Loop("opened"); });
    IEnumeratorTool::StartCoroutine(this, SetRewardAim());
}

// Waits for the box to open, grants everything, and only then lets the slots fly out. SetReward
// comes before the achievement is updated, because IsFirstTrip reads that achievement's number.
// The rewards and the end of the trip are saved before the flight, so leaving during it does not
// lose them.
Routine subwindow_trip::SetRewardAim() {
    co_await Seconds(kOpeningSeconds);
    SetReward();
    GameManager::Inst().UpdateAchievement(AchievementKind::kTrip);
    Trip::Record().state = TripState::kBack;
    SaveGame();

    AudioManager::Inst().PlaySound(Sound::kTripComplete);
    // Level 0 fills one slot and level 3 fills four. At level 3 the last slot starts at 0.3 s and
    // lands at 0.6 s, while the button already shows at 0.4 s.
    for (int i = 0; i <= BoxLevel(); ++i) {
        Node& slot = reward->Child(kSlotRow).Child(i);
        flights_.push_back(MoveLocalTo(slot, Vlist.at(i), kSlotSeconds));
        flights_.push_back(ScaleTo(slot, {1, 1}, kSlotSeconds));
        co_await Seconds(kSlotInterval);
    }
    box2btn->GetNode().SetActive(true);
}

// Each reward is granted before the next is drawn.
void subwindow_trip::SetReward() {
    Props->Itemlist.Clear();
    // On the first trip the range holds only 0, so the item is the island's first. Later trips
    // draw from places 0 to 5, the common ones.
    SetRewardItem(Prize::kRoomItem, DrawRoomItem(0, Trip::IsFirstTrip() ? 1 : kFirstRareItem));
    if (BoxLevel() < 1) return;

    const Prize second = GetReward2Type();
    SetRewardItem(second, GetReard2Index(second));

    // The third is a rare item or diamonds, and the fourth is the other.
    bool rareItem = Random().Float() < 0.5f;
    // At level 2 the loop runs once, so the flip decides which of the two is given. At level 3 it
    // runs twice and gives both.
    for (int slot = 2; slot <= BoxLevel(); ++slot, rareItem = !rareItem) {
        if (rareItem) {
            SetRewardItem(Prize::kRoomItem, DrawRoomItem(kFirstRareItem, kRoomItemsPerIsland));
        } else {
            SetRewardItem(Prize::kDiamonds, 0);
        }
    }
}

// An empty draw falls back to a room item, which GetReard2Index then takes from the whole island,
// rare ones included.
Prize subwindow_trip::GetReward2Type() { return DrawPostcardOrEgg(Island()).value_or(Prize::kRoomItem); }

int subwindow_trip::GetReard2Index(Prize type) {
    if (type == Prize::kPostcard) return DrawLockedPostcard(Island());
    if (type == Prize::kEgg) return NextEggId(Island());
    return DrawRoomItem(0, kRoomItemsPerIsland);
}

// Grants one reward and adds its slot to the list. What index means depends on type: a postcard,
// an egg, or a room item counted over all islands. Diamonds ignore it and take their amount from
// the box level.
void subwindow_trip::SetRewardItem(Prize type, int index) {
    BoxItemProps& slot = Props->Change(&TripProps::Itemlist).Add();
    slot.type = type;
    slot.b_tip = type != Prize::kDiamonds;
    switch (type) {
        case Prize::kRoomItem: GrantRoomItem(index, slot); break;
        case Prize::kPostcard:
            GrantPostcard(Island(), index);
            slot.tip = "UI266";
            slot.icon = "image/locked/3";
            break;
        case Prize::kEgg:
            slot.tip = "UI264";
            slot.icon = Insects::PicturePath({.bone = GrantEgg(Island(), index)});
            break;
        case Prize::kDiamonds: {
            // Diamonds come only at level 2, which gives 10, and at level 3, which gives 20.
            const int diamonds = (BoxLevel() - 1) * kDiamondsPerLevel;
            GainDiamonds(diamonds);
            slot.icon = "image/room/diamond";
            slot.num = fmt::format("  {}", diamonds);
            break;
        }
    }
    slot.SetAllPropertyChanged();
    SetProps();
}

void subwindow_trip::GrantRoomItem(int index, BoxItemProps& slot) {
    slot.icon = fmt::format("image/room/{}/{}", Island(), index % kRoomItemsPerIsland);
    AnalysicManager::Inst().Event_FireBase("ship_window", "获得收藏品", std::to_string(index));
    RoomItemState& item = CardsData::Instance().RoomItemList.at(index);
    // The state changes at once, so an item drawn twice from the same box is new the first time
    // and refunded the second.
    if (item == RoomItemState::kNotFound) {
        item = RoomItemState::kFound;
        ++DataAsset::Instance().IslandList.at(Island()).special;
        slot.tip = "UI265";
    } else {
        slot.tip = "UI240";
        slot.b_numicon = true;
        // This call also sets creward, so it has to run before the amount is turned into text.
        slot.numicon = SetItemToGold(index);
        slot.num = GameManager::CoinTypetToString(creward);
    }
}

// Pays the refund, leaves the amount in creward and returns the picture of the currency. Place 0
// pays 200 seconds of income: at 50 coins a second that is 10,000.
std::string subwindow_trip::SetItemToGold(int index) {
    const DataAsset& data = DataAsset::Instance();
    const Refund refund = kRefunds.at(index % kRoomItemsPerIsland);
    if (refund.currency == Refund::kHearts) {
        creward = GameManager::Mul(data.eHeart, refund.times);
        GainHearts(creward);
        return "image/share/heart";
    }
    creward = GameManager::Mul(data.SecCoin, refund.times);
    GainCoins(creward);
    return "image/share/gold";
}

void subwindow_trip::onItemClick(int index) {
    const BoxItemProps& slot = Props->Itemlist[index];
    if (slot.type == Prize::kDiamonds) return;
    Props->Set(&TripProps::detail, true);
    Props->Set(&TripProps::detail_icon, slot.icon);
    Props->Set(&TripProps::detail_des, DetailText(slot));
    SetProps();
}

void subwindow_trip::Box2btnClick() {
    box2btn->GetNode().SetActive(false);
    reward->SetActive(false);
    // The button shows before the last slot has landed.
    for (const Tween& flight : std::exchange(flights_, {})) flight.Kill();
    // Every slot goes back into the box at zero size, filled or not, ready for the next opening.
    // The tweens are killed first, or they would go on moving the slots.
    for (const auto& slot : reward->Child(kSlotRow).Children()) {
        slot->scale = {0, 0};
        slot->SetLocalPosition(kInsideBox);
    }
    Close();
    Transform->Parent()->SetActive(false);
    ShipController::InScene().OnVisible();
    GameManager::Inst().SetonCameraMove();
}

}  // namespace Game
