// RoomController: the items, their icons and their descriptions.
#include "Game/World/Room/RoomController.h"
#include "Game/Data/Saves.h"

#include <fmt/core.h>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Settings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Framework/UI/UIManager.h"
#include "Framework/UI/ViewBinder.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/Limits.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/LangManager.h"

namespace Game {

using namespace Framework;

namespace {

constexpr ChildPath kCloseButton{1, 1};
constexpr ChildPath kIcons{1, 2, 0, 0};
constexpr ChildPath kDetail{1, 4};
constexpr ChildPath kDetailClose{1, 4, 0};
constexpr ChildPath kDetailPicture{1, 4, 1};
constexpr ChildPath kDetailText{1, 4, 2};
constexpr ChildPath kHint{1, 5};
constexpr ChildPath kHintButton{1, 5, 0};
constexpr ChildPath kItems{2};
// From an icon, and from an item.
constexpr ChildPath kIconPicture{0};
constexpr ChildPath kNewMarker{1};
constexpr ChildPath kItemButton{0, 0};

constexpr Color kSelectedIcon{1, 1, 1, 0.9f}, kOtherIcon{1, 1, 1, 0.6f};
constexpr int kMapSlotOfRoom = 0;

}  // namespace

void RoomController::Load(Settings& settings) { settings.Read("heart", heart); }

void RoomController::Awake() {
    Node& room = GetNode();
    content = room.Child(kIcons);
    itemlist = room.Child(kItems);
    room.Child(kHintButton).Get<Button>().onClick.Add(this, &RoomController::guidclick);
    room.Child(kDetailClose).Get<Button>().onClick.Add(this, &RoomController::ItemWindowClose);
    room.Child(kCloseButton).Get<Button>().onClick.Add(this, &RoomController::Close);
    // The icon count drives both lists, so the room needs an item at the same index for each icon.
    // The index is captured by value, because n is gone by the time a button is clicked.
    for (int n = 0; n < content->ChildCount(); ++n) {
        content->Child(n).Get<Button>().onClick.Add(this, [this, n] { IconClick(n); });
        itemlist->Child(n).Child(kItemButton).Get<Button>().onClick.Add(this, [this, n] { ItemClick(n); });
    }
    BindResident();
}

// The states of all rooms lie in one list, room after room: with ten items to a room, item 3 of
// room 2 is entry 23. An index past the end throws. The reference is into the save data, so
// assigning to it changes the saved state.
RoomItemState& RoomController::StateOf(int n) const {
    return CardsData::Instance().RoomItemList.at(RoomIndex * kRoomItemsPerIsland + n);
}

// RoomIndex has to be set first, since StateOf reads it for each item. Placed items loop their
// idle animation and the others are cleared. The last step sets the resident going, which needs
// the role that Awake has bound.
void RoomController::InitWithIndex(int room) {
    RoomIndex = room;
    for (int n = 0; n < kRoomItemsPerIsland; ++n) {
        auto& item = itemlist->Child(n).Get<Skeleton>();
        StateOf(n) == RoomItemState::kPlaced ? item.Loop("idle") : item.ClearAnimation();
        ShowIcon(n);
    }
    RoleAction();
}

// The three states give three looks: grey when not found, coloured with the marker when found, and
// coloured without it once placed.
void RoomController::ShowIcon(int n) {
    const Node& icon = content->Child(n);
    icon.Child(kIconPicture).Get<Image>().grey = StateOf(n) == RoomItemState::kNotFound;
    icon.Child(kNewMarker).SetActive(StateOf(n) == RoomItemState::kFound);
}

void RoomController::SetGuide() { GetNode().Child(kHint).SetActive(true); }

// Acts as a tap on the first icon, so a found item there is placed straight away.
void RoomController::guidclick() {
    GetNode().Child(kHint).SetActive(false);
    IconClick(0);
}

void RoomController::IconClick(int n) {
    // A repeated tap on the same icon ends here, so it neither reports again nor restarts the
    // item's animation.
    if (n == selected) return;
    AnalysicManager::Inst().Report("111115", "room_window", "查看搜藏品", std::to_string(n));
    content->Child(n).Get<Image>().color = kSelectedIcon;
    if (selected != kNoneSelected) content->Child(selected).Get<Image>().color = kOtherIcon;
    selected = n;

    switch (StateOf(n)) {
        case RoomItemState::kPlaced: return PlayThenIdle(n, "highlight");
        case RoomItemState::kNotFound: return itemlist->Child(n).Get<Skeleton>().PlayOnce("unlock");
        case RoomItemState::kFound:
            Admire(itemlist->Child(n));
            // The state changes before ShowIcon reads it, otherwise the new marker would stay on
            // the icon. Because the item is now placed, later selections take the highlight branch
            // and this one runs once for each item.
            StateOf(n) = RoomItemState::kPlaced;
            MarkSpentOrGranted();
            ShowIcon(n);
            PlayThenIdle(n, "in");
    }
}

// The skeleton is passed as the owner of the callback as well as captured by it, which ties the
// callback to the object it uses.
void RoomController::PlayThenIdle(int n, const char* animation) {
    auto& item = itemlist->Child(n).Get<Skeleton>();
    item.PlayOnce(animation, item, [&item] { item.Loop("idle"); });
}

void RoomController::ItemClick(int n) {
    // An item that is not placed has no details to open, even though its button is bound.
    if (StateOf(n) != RoomItemState::kPlaced) return;
    Node& room = GetNode();
    room.Child(kDetail).SetActive(true);
    // Pictures and texts are numbered from 1 while items count from 0: the first item of room 0
    // uses image/room/0_item/1 and the text RM0-1.
    room.Child(kDetailPicture).Get<Image>().sprite =
        ViewBinder::Load<Sprite>(fmt::format("image/room/{}_item/{}", RoomIndex, n + 1));
    room.Child(kDetailText).Get<Text>().text = LangManager::Inst().GetText(fmt::format("RM{}-{}", RoomIndex, n + 1));
}

void RoomController::ItemWindowClose() { GetNode().Child(kDetail).SetActive(false); }

void RoomController::ShowIslands(bool shown) {
    for (const char* path : {"Camera/#0", "UIRoot/#0"}) SceneRoot().At(path).SetActive(shown);
}

void RoomController::Close() {
    GetNode().Destroy();
    // The call is static and finds its nodes from the scene root, so it does not depend on the
    // room's node, which has just been told to go.
    ShowIslands(true);
    Send(Win_Ship, Msg_SetIsland, kMapSlotOfRoom);
}

}  // namespace Game
