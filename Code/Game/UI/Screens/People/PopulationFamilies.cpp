// subwindows_population: the families' sections and their members' rows.
#include "Game/Data/People.h"
#include "Game/UI/Screens/People/Families.h"
#include "Game/UI/Screens/People/subwindows_population.h"
#include "Game/UI/Shared/Friendship.h"

namespace Game {

using namespace Framework;

namespace {

// The parts of a section, and of a row.
constexpr ChildPath kHeader{0};
// Counted from the section: the fifth child of its header. kPortrait below counts from a row
// instead.
constexpr ChildPath kArrow{0, 4};
constexpr ChildPath kMembers{1};
constexpr ChildPath kPortrait{0, 0};

// An open section is the header plus its rows: with three members 184 + 3 * 162 = 670, and closed
// 184.
constexpr float kHeaderHeight = 184, kRowHeight = 162;
constexpr float kFoldSeconds = 0.2f;

// Reads the person afresh from LToyman at each call, so calling it again is enough after a record
// has changed. row.id must be set first, and at() throws if it lies outside the list.
void FillRow(TinyItemProps& row) {
    const DataAsset::TinyMan& person = DataAsset::Instance().LToyman.at(row.id);
    row.sex = "image/sex/" + std::to_string(person.sex);
    row.name = person.name;
    row.des = person.des;
    FillFriendship(row, person, "/");
    row.rate1 = BonusText(person.gold);
    row.rate2 = BonusText(person.heart);
    row.rate3 = EnergyText(person.energy);
    row.SetAllPropertyChanged();
}

}  // namespace

Toggle& subwindows_population::HeaderOf(int index) const { return content->Child(index).Child(kHeader).Get<Toggle>(); }

// Each section's entry has to exist before AddRow indexes it, and the rows have to exist before
// FreshFamilyItem counts them for the headers.
void subwindows_population::InitFamilies() {
    for (int index = 0; index < kFamilyCount; ++index) {
        Props->ItemList.Add();
        HeaderOf(index).onValueChanged.Add(this, [this, index](bool isOn) { onFamilyClick(isOn, index); });
    }
    for (int person = 0; person < GameManager::GetTotalMan(); ++person) AddRow(person);
    for (int index = 0; index < kFamilyCount; ++index) FreshFamilyItem(index);
}

// `person` is a position in LToyman, where the record must already be. Families count from 1 and
// sections from 0, so a person of type 3 goes to section 2.
void subwindows_population::AddRow(int person) {
    const DataAsset::TinyMan& record = DataAsset::Instance().LToyman.at(person);
    const int index = record.type - 1;
    const auto& row = CreateComponent<Component_TinyItem>(content->Child(index).Child(kMembers));
    // The skin goes by the table id, while the row's props below keep the list position. The two
    // numbers generally differ.
    row.Transform->Child(kPortrait).Get<Skeleton>().SetSkin(SkinOf(record.id));
    Props->ItemList[index].Itemlist.Add().id = person;
}

// The record must be in LToyman first, because AddRow reads it from there: with 7 people before,
// the new one is at position 7. The section is then refreshed for its new count.
void subwindows_population::AddTinyItem(const DataAsset::TinyMan& tiny) {
    DataAsset::Instance().LToyman.push_back(tiny);
    AddRow(GameManager::GetTotalMan() - 1);
    FreshFamilyItem(tiny.type - 1);
    FamilyReward(tiny.type);
}

// Rewrites all rows and the header of one section. The count comes from Itemlist, so a new member
// has to be added before the call; the family helpers take the type, which is index + 1.
void subwindows_population::FreshFamilyItem(int index) {
    FamilyProps& section = Props->Change(&ManProps::ItemList)[index];
    const int members = section.Itemlist.Count();
    for (TinyItemProps& row : section.Itemlist) FillRow(row);
    section.num = "x" + std::to_string(members);
    section.fillamount = FamilyFill(index + 1, members);
    section.tip = FamilyBonusText(index + 1, members);
    section.SetAllPropertyChanged();
    SetProps();
    // Showing a list makes its node visible.
    content->Child(index).Child(kMembers).SetActive(HeaderOf(index).IsOn());
}

// The list's layout follows the section's height by itself.
void subwindows_population::onFamilyClick(bool isOn, int index) {
    // Also hides or shows the members to match the toggle, so on closing the rows vanish at once
    // and the empty section then shrinks.
    FreshFamilyItem(index);
    Node& section = content->Child(index);
    Node& arrow = section.Child(kArrow);
    const float rows = isOn ? kRowHeight * static_cast<float>(section.Child(kMembers).ChildCount()) : 0;
    if (isOn) arrow.scale.y = -1;
    // A quick second tap can arrive while the section is still moving. The old tween is stopped
    // first, or two of them would drive the same size towards different heights.
    folding_.at(index).Kill();
    folding_.at(index) = ResizeTo(section, {section.size.x, kHeaderHeight + rows}, kFoldSeconds);
    // On opening the arrow flips at once, on closing only when the fold has ended. The lambda
    // refers to the node itself, which must live as long as the tween.
    if (!isOn) folding_.at(index).OnComplete([&arrow] { arrow.scale.y = 1; });
}

// Switches the toggles instead of resizing the sections, since FreshFamilyItem decides by the
// toggle whether the members are shown.
void subwindows_population::CollapseFamilies() {
    for (int index = 0; index < kFamilyCount; ++index) HeaderOf(index).SetOn(false);
}

}  // namespace Game
