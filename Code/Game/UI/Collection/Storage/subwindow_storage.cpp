/*
 * Shows the collectibles in hand in a fixed set of slots. Init() creates the slots once, all
 * empty, and each Msg_Bag opens the window and rewrites them from the stock in the save. Kinds in
 * stock are packed to the front, and the slots left over are emptied, so nothing remains from the
 * last opening.
 */
#include "Game/UI/Collection/Storage/subwindow_storage.h"

#include "Game/Data/DataAsset.h"
#include "Game/UI/Shared/Pictures.h"

namespace Game {

using namespace Framework;

namespace {

struct Component_BagItem : Component<BagItemProps> {
    static constexpr ComponentAttribute kComponent{"UIPrefab/component/bagitem"};
};

constexpr int kSlotCount = 16;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kUnusedSlot{0.9333f, 0.9333f, 0.9333f, 1};

std::string Times(int count) { return "x" + std::to_string(count); }

void Empty(BagItemProps& slot) {
    // The picture is a placeholder: the alpha of 0 below makes it invisible.
    slot.icon = CollectiblePicture(1);
    slot.num.clear();
    slot.color = kWhite.WithAlpha(0);
    slot.SetAllPropertyChanged();
}

void Fill(BagItemProps& slot, int kind, int count) {
    // Kinds count from 0 and pictures from 1, so kind 0 has picture 1.
    slot.icon = CollectiblePicture(kind + 1);
    slot.num = Times(count);
    slot.color = slot.bcolor = kWhite;
    slot.SetAllPropertyChanged();
}

}  // namespace

void BagItemProps::Describe(Bindings<BagItemProps>& bind) {
    bind.Sprite("icon", &BagItemProps::icon, "icon");
    bind.ImageColor("bcolor", &BagItemProps::bcolor, "bg");
    bind.ImageColor("color", &BagItemProps::color, "icon");
    bind.Text("num", &BagItemProps::num, "num");
}

void StorageProps::Describe(Bindings<StorageProps>& bind) {
    bind.Children("Itemlist", &StorageProps::Itemlist, "BG/ScrollView/Viewport/Content");
    bind.Text("totalnum", &StorageProps::totalnum, "BG/TotalNum/num");
}

void subwindow_storage::Init() {
    Popup::Init();
    for (int i = 0; i < kSlotCount; ++i) {
        // The component and its props are added in pairs, so that child n and list entry n
        // describe the same slot.
        CreateComponent<Component_BagItem>(*content);
        BagItemProps& slot = Props->Change(&StorageProps::Itemlist).Add();
        slot.ComponentType = &ComponentOf<Component_BagItem>;
        slot.bcolor = kUnusedSlot;
        Empty(slot);
    }
    Props->Set(&StorageProps::totalnum, Times(0));
    SetProps();
}

void subwindow_storage::TinyManClick() {
    Open();
    AudioManager::Inst().PlaySound(Sound::kMenu);

    const std::vector<int>& stock = DataAsset::Instance().CollectItem;
    PropsList<BagItemProps>& slots = Props->Change(&StorageProps::Itemlist);
    int filled = 0;
    int total = 0;
    // A stock of {0, 3, 0, 2} fills slot 0 with kind 1 and slot 1 with kind 3, and the total is 5.
    // The bound on filled keeps the index within the slots that Init() made.
    for (int kind = 0; kind < std::ssize(stock) && filled < kSlotCount; ++kind) {
        if (stock[kind] == 0) continue;
        Fill(slots[filled++], kind, stock[kind]);
        total += stock[kind];
    }
    while (filled < kSlotCount) Empty(slots[filled++]);
    empty->SetActive(total == 0);
    Props->Set(&StorageProps::totalnum, Times(total));
    SetProps();
}

}  // namespace Game
