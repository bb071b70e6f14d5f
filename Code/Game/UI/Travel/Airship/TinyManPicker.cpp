/*
 * Lets the player page through the people and choose who travels. A choice is kept as
 * TinyManindex, an index into the whole of LToyman and not into the page. Opening, turning a page
 * and clicking a slot all end in SetTinyMan, which redraws the twelve slots and the chosen
 * person's details and then fires onChanged.
 */
#include "Game/UI/Travel/Airship/TinyManPicker.h"

#include <fmt/format.h>

#include <cmath>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Assets/Sprite.h"
#include "Engine/UI/Image.h"
#include "Framework/Resources/VnResources.h"
#include "Game/UI/Travel/Airship/MapSlots.h"
#include "Game/UI/Travel/Airship/Traveller.h"

namespace Game {

using namespace Framework;

namespace {

constexpr int kSlotsPerPage = 12;

// The parts of a slot.
constexpr int kFrame = 0;
constexpr int kFigure = 1;
constexpr int kExhausted = 2;

int PeopleCount() { return static_cast<int>(DataAsset::Instance().LToyman.size()); }

}  // namespace

void PickerProps::Describe(Bindings<PickerProps>& bind) {
    bind.Sprite("islandicon", &PickerProps::islandicon, "BG/Title/bg/icon");
    bind.Text("name", &PickerProps::name, "BG/Title/name");
    bind.Text("rname", &PickerProps::rname, "BG/info/name");
    bind.Text("rate", &PickerProps::rate, "BG/info/rate");
    bind.Text("rate1", &PickerProps::rate1, "BG/info/rate1");
    bind.Text("energy", &PickerProps::energy, "BG/info/rate2");
    bind.Show("lack", &PickerProps::lack, "BG/info/lack");
}

void TinyManPicker::Init() {
    // The handler knows only its slot; TinyManClick adds the page at the time of the click, so
    // turning a page needs no new handlers.
    for (int slot = 0; slot < kSlotsPerPage; ++slot)
        prole->Child(slot).Get<Button>().onClick.Add(this, [this, slot] { TinyManClick(slot); });
    left->onClick.Add(this, &TinyManPicker::LeftClick);
    right->onClick.Add(this, &TinyManPicker::RightClick);
}

void TinyManPicker::OpenFor(int island) {
    Open();
    // The destination is set before the page, because the SetProps at the end of SetTinyMan sends
    // both together.
    Props->Set(&PickerProps::islandicon, IslandPicture(island));
    Props->Set(&PickerProps::name, DataAsset::Instance().IslandList.at(island).name);
    SetTinyManPage(0);
}

// Points into the list itself, so a change made through it changes the stored person.
DataAsset::TinyMan* TinyManPicker::Chosen() const {
    return TinyManindex < PeopleCount() ? &DataAsset::Instance().LToyman[TinyManindex] : nullptr;
}

// Rounds up: 25 people need (25 + 11) / 12 = 3 pages. Without people it is 0, and neither arrow
// does anything.
int TinyManPicker::PageCount() { return (PeopleCount() + kSlotsPerPage - 1) / kSlotsPerPage; }

void TinyManPicker::SetTinyManPage(int shown) {
    // The page must be set first, as TinyManClick works out the index from it.
    page = shown;
    TinyManClick(0);
}

void TinyManPicker::LeftClick() {
    if (page > 0) SetTinyManPage(page - 1);
}

void TinyManPicker::RightClick() {
    if (page + 1 < PageCount()) SetTinyManPage(page + 1);
}

void TinyManPicker::TinyManClick(int slot) {
    // Slot 3 of page 2 is person 27, both counted from 0.
    TinyManindex = page * kSlotsPerPage + slot;
    SetTinyMan();
}

void TinyManPicker::SetTinyMan() {
    for (int slot = 0; slot < kSlotsPerPage; ++slot) ShowSlot(prole->Child(slot), page * kSlotsPerPage + slot);
    if (const DataAsset::TinyMan* man = Chosen()) {
        Props->Set(&PickerProps::rname, man->name);
        Props->Set(&PickerProps::rate, BonusText(man->gold));
        Props->Set(&PickerProps::rate1, BonusText(man->heart));
        Props->Set(&PickerProps::energy, EnergyText(man->energy));
        Props->Set(&PickerProps::lack, man->energy <= 0);
    }
    SetProps();
    // Comes last, so that listeners find the new page and choice in place. A listener must not
    // call SetTinyMan, which would fire the event again without end.
    onChanged.Invoke();
}

// A slot is empty, rested or exhausted. Past the end of the list its button is off and its parts
// are hidden. An exhausted person appears as a grey picture but can still be chosen, which is when
// `lack` shows.
void TinyManPicker::ShowSlot(Node& slot, int index) const {
    const DataAsset::TinyMan* man = index < PeopleCount() ? &DataAsset::Instance().LToyman[index] : nullptr;
    const bool chosen = man && index == TinyManindex;
    const bool rested = man && man->energy > 0;
    slot.Get<Button>().interactable = man != nullptr;
    slot.Child(kFrame).SetActive(chosen);
    slot.Child(kFigure).SetActive(rested);
    slot.Child(kExhausted).SetActive(man && !rested);

    if (rested) {
        Skeleton& figure = slot.Child(kFigure).Get<Skeleton>();
        figure.initialSkin = SkinOf(*man);
        figure.SetSkin(figure.initialSkin);
        // Slots are reused from page to page, so a figure that is not chosen has to be stopped or
        // it would go on walking from an earlier choice.
        if (chosen) {
            figure.Loop("face_walk");
        } else {
            figure.ClearAnimation();
        }
    } else if (man) {
        slot.Child(kExhausted).Get<Image>().sprite =
            VnResources::Load<Sprite>(fmt::format("image/grayman/{}", man->id));
    }
}

}  // namespace Game
