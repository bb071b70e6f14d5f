// subwindow_insect: the list of eggs and insects, the pages, and the view of the selected one.
#include "Game/UI/Collection/Insects/subwindow_insect.h"

#include <fmt/core.h>

#include "Engine/Core/Log.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/ConfigData.h"
#include "Game/Data/Limits.h"
#include "Game/Managers/LangManager.h"
#include "Game/UI/Collection/Insects/InsectChat.h"
#include "Game/World/Insects/InsectAI.h"
#include "Game/World/Insects/InsectMsg.h"

namespace Game {

using namespace Framework;
using namespace Insects;

namespace {

constexpr int kHelpPageButton = 2;
constexpr int kHelpEntryMark = 2;
constexpr int kLevelButtonArrow = 2;

std::vector<Record>& Records() { return DataAsset::Instance().LInsect; }

}  // namespace

void subwindow_insect::RegisterActions() {
    On(Msg_InsectMisson, &subwindow_insect::InsectClick);
    On(Msg_Insect, &subwindow_insect::AddItem);
}

void subwindow_insect::Init() {
    Popup::Init();
    Helpitem->Get<Button>().onClick.Add(this, [this] { ClickItem(kHelpPage); });
    toggle->onValueChanged.Add(this, &subwindow_insect::onValueChanged);
    for (int tool = 1; tool <= kToolCount; ++tool) {
        // Tools count from 1 but children from 0. The lambda copies tool, as the loop variable is
        // gone when the click comes.
        btnlist->Child({tool - 1, 0}).Get<Button>().onClick.Add(this, [this, tool] { onToolClick(tool); });
    }
    roleclickbtn->onClick.Add(this, &subwindow_insect::onRoleClick);
    Levelbtn->Get<Button>().onClick.Add(this, &subwindow_insect::onClickLevelUp);
    helpwindow->Child(kHelpPageButton).Get<Button>().onClick.Add(this, &subwindow_insect::Gotoship);
    InitGuide();
    // Must precede InitItem, which calls AddToAlbum for each record it lists, and that writes into
    // the album rows made here.
    InitWorldItem();
    InitItem();
}

void subwindow_insect::Open() {
    Popup::Open();
    AudioManager::Inst().PlaySound(Sound::kMenu);
}

void subwindow_insect::Close() {
    Popup::Close();
    tip->SetActive(false);
    toggle->SetOn(true);
    toggle1->SetOn(false);
    upgradeaim->SetActive(false);
    GameManager::Inst().SetonCameraMove();
}

void subwindow_insect::Closed() {
    CollectGoldIfShown();
    Popup::Closed();
}

void subwindow_insect::Gotoship() {
    Close();
    LoadAndSend(Win_Ship, Msg_OpenShip, false);
}

// Not to be called on the help page: insectindex is then kHelpPage, and at() throws
// std::out_of_range unless the list is longer than that. The reference can go stale when the
// record list grows.
Record& subwindow_insect::Selected() const { return Records().at(insectindex); }

// Relies on the island's children standing in the same order as the records.
InsectAI& subwindow_insect::SelectedOnIsland() const {
    return GameManager::Inst().Insect->Child(insectindex).Get<InsectAI>();
}

void subwindow_insect::InsectClick(const InsectMsg& message) {
    if (GameManager::Inst().GetChatGuid()) return;
    Open();
    // The guide starts only if the message asks for it and the first record has no progress yet.
    if (message.guid && Records().front().time == 0) guid1->SetActive(true);
    for (InsectItemProps& row : Props->Change(&InsectProps::Itemlist)) {
        row.Set(&InsectItemProps::tip, Records().at(row.id).eggstate != kNoNeed);
    }
    ClickItem(message.index);
    // Brings its row into view. The help entry stands at the list's far end.
    list_->SetNormalizedPosition(static_cast<float>(message.index) / static_cast<float>(Records().size()));
}

// Lists the records that have no row yet.
void subwindow_insect::InitItem() {
    // Row and record share one index, so the row count says where to go on: 3 rows and 5 records
    // add rows 3 and 4. Calling this again with nothing new adds none.
    PropsList<InsectItemProps>& rows = Props->Change(&InsectProps::Itemlist);
    for (int index = rows.Count(); index < std::ssize(Records()); ++index) {
        InsectItemProps& row = rows.Add();
        row.id = index;
        // Written directly and not through Set, hence the call below that marks every property as
        // changed.
        row.icon = PicturePath(Records()[index]);
        row.action = [this, index] { ClickItem(index); };
        row.SetAllPropertyChanged();
        AddToAlbum(Records()[index]);
    }
    SetProps();
    Helpitem->Parent()->MoveToFront();
}

void subwindow_insect::AddItem() {
    Log("test2");
    InitItem();
}

void subwindow_insect::SetItemIcon(int index) {
    Props->Change(&InsectProps::Itemlist)[index].Set(&InsectItemProps::icon, PicturePath(Records().at(index)));
    SetProps();
}

void subwindow_insect::ClickItem(int index) {
    const bool help = index == kHelpPage;
    helpwindow->SetActive(help);
    insectwindow->SetActive(!help);
    Helpitem->Parent()->Child(kHelpEntryMark).SetActive(help);
    upgradeaim->SetActive(false);
    // Set before SetInsect, which reaches the record through Selected by way of ShowLevelButton.
    // For the help page no row matches the index, so all of them lose their selected mark.
    insectindex = index;
    if (!help) SetInsect(index);
    for (InsectItemProps& row : Props->Change(&InsectProps::Itemlist)) {
        row.Set(&InsectItemProps::selected, row.id == index);
    }
    SetProps();
    CollectGoldIfShown();
}

// Redraws the whole view from the record. The index must be the selected one, because
// ShowLevelButton reads Selected and not the record fetched here.
void subwindow_insect::SetInsect(int index) {
    const Record& record = Records().at(index);
    const bool isEgg = IsEgg(record);
    ShowLevelButton(record.time >= kFullProgress);
    // A bar still running for the previous insect would overwrite the number shown next.
    StopProgressBar();
    ShowProgress(record.time);

    egg->GetNode().SetActive(isEgg);
    role->GetNode().SetActive(!isEgg);
    if (isEgg) {
        ShowEgg(record);
    } else {
        ShowHatched(record);
    }

    const bool grows = record.level < kInsectMaxLevel;
    // The pictures are numbered one above the level, so a freshly hatched insect, at level 1, gets
    // image/level/2.
    const std::string badge = fmt::format("image/level/{}", record.level + 1);
    Props->Set(&InsectProps::btnlist, grows);
    Props->Set(&InsectProps::progress, grows);
    Props->Set(&InsectProps::levelbg, fmt::format("image/level/bg_{}", record.level + 1));
    Props->Set(&InsectProps::level, badge);
    Props->Set(&InsectProps::level1, badge);
    Props->Set(&InsectProps::name, record.name);
    // Species count from 1, the list of texts from 0.
    Props->Set(&InsectProps::des, LangManager::Inst().GetText(ConfigData::Instance().insect.at(record.bone - 1)));
    SetProps();
    scene->ClearAnimation();
    scene1->ClearAnimation();
}

void subwindow_insect::ShowEgg(const Record& record) {
    egg->SetSkin(SkinName(record));
    egg->Loop(EggAnimation(record.eggstate));
    for (int tool = 1; tool <= kToolCount; ++tool) Props->SetTool(tool, ToolPicturePath(tool), 0);
    Props->Set(&InsectProps::rate, "Insects.NoCoins");
    const bool needs = record.eggstate != kNoNeed;
    // A contented egg gets its line too, but the bubble stays hidden; a need is shown at once.
    Say(needs ? ChatLine(InsectChat::kEggNeed, record.eggstate) : AnyChatLine(InsectChat::kEggContent), needs);
}

void subwindow_insect::ShowHatched(const Record& record) {
    Props->Set(&InsectProps::icon, RigPath(record));
    Props->Set(&InsectProps::skin, SkinName(record));
    // The pictures for training follow those for egg care, so button 1 takes number kToolCount +
    // 1.
    for (int button = 1; button <= kToolCount; ++button) {
        Props->SetTool(button, ToolPicturePath(kToolCount + button), ToolPrice(button));
    }
    Props->Set(&InsectProps::rate,
               fmt::format("{}{}", CoinSeconds(record), LangManager::Inst().GetText("Insects.CoinSeconds")));
    SetProps();  // the figure needs its rig before it can play
    role->Loop(InsectAnimation(record, Pose::kIdle));
    const bool asks = record.eggstate != kNoNeed;
    Say(AnyChatLine(asks ? InsectChat::kRequest : InsectChat::kInsectContent), asks);
}

void subwindow_insect::ShowLevelButton(bool ready) {
    Levelbg->SetActive(!ready);
    Levelbtn->SetActive(ready);
    Levelbtn->Child(kLevelButtonArrow).SetActive(Selected().level < kInsectMaxLevel);
    // Guides the first hatch only: the player's sole record must be an egg, and ready for it.
    guid3->SetActive(ready && Records().size() == 1 && IsEgg(Records().front()));
}

void subwindow_insect::Say(const std::string& line, bool shown) {
    Props->Set(&InsectProps::chat, line);
    Props->Set(&InsectProps::bchat, shown);
    SetProps();
}

void subwindow_insect::onRoleClick() {
    // An open bubble may hold a need or a request, so a tap does not replace it with small talk.
    if (!Props->bchat) Say(AnyChatLine(IsEgg(Selected()) ? InsectChat::kEggContent : InsectChat::kInsectContent));
}

void subwindow_insect::onValueChanged(bool on) {
    pet->SetActive(on);
    world->SetActive(!on);
    // The help page has no record to draw, and SetInsect would look one up.
    if (on && insectindex != kHelpPage) SetInsect(insectindex);
    upgradeaim->SetActive(false);
    tip->SetActive(false);
    CollectGoldIfShown();
}

}  // namespace Game
