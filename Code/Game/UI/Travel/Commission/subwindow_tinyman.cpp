/*
 * Runs the window that opens when a person is tapped, with either his request for items or a
 * random remark. The tap message fixes id, itemindex and tag, and the delivery works from these
 * three fields. A delivery takes the items, raises the friendship, pays energy and hearts at the
 * raised rates, and shows the outcome in the same window. While the tutorial is undone, a request
 * by the first person in the list becomes a guided one, with two guide pages laid before the
 * delivery.
 */
#include "Game/UI/Travel/Commission/subwindow_tinyman.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Random.h"
#include "Game/Data/ConfigData.h"
#include "Game/Data/Limits.h"
#include "Game/Data/Saves.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/GuideManager.h"
#include "Game/UI/Shared/Friendship.h"
#include "Game/UI/Shared/Pictures.h"
#include "Game/World/Rewards/Visitors.h"
#include "Game/World/Shared/Purse.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {

using namespace Framework;

namespace {

constexpr ChildPath kPageButton{0};

constexpr std::array kAmountByLevel{20, 50, 100, 180};
constexpr int kGuidedAmount = 1;

// What a friendship point brings: to the person's own bonuses, to every building, and to a heart tap.
constexpr float kBonusStep = 0.05f, kIncomeFactor = 1.05f, kHeartFactor = 1.1f;
constexpr int kLeastEnergyGain = 10, kEnergyGainPerLevel = 5;
constexpr float kMostEnergy = 200;
constexpr float kRewardInHeartTaps = 5;

// Adds one friendship point and the bonuses that come with it. At kMaxFriendship it returns before
// anything is raised, so further deliveries add nothing to the income or to a heart tap.
void Befriend(DataAsset::TinyMan& person) {
    if (person.exp >= kMaxFriendship) return;
    ++person.exp;
    person.gold += kBonusStep;
    person.heart += kBonusStep;
    GameManager::Inst().RaiseIncome(kIncomeFactor);
    DataAsset& data = DataAsset::Instance();
    data.eHeart = GameManager::Mul(data.eHeart, kHeartFactor);
}

// The gain to show, which is none when it does not all fit.
int Refresh(DataAsset::TinyMan& person) {
    // Level 1 gives 10 + 5 * 1 = 15. From 180 that makes 195, and 15 is returned. From 190 it
    // makes 205, so the energy stops at 200 and 0 is returned, although 10 were added.
    const int gain = kLeastEnergyGain + kEnergyGainPerLevel * FriendshipLevel(person);
    const float energy = person.energy + static_cast<float>(gain);
    person.energy = std::min(energy, kMostEnergy);
    return energy > kMostEnergy ? 0 : gain;
}

}  // namespace

void TinyManProps::Describe(Bindings<TinyManProps>& bind) {
    bind.Text("name", &TinyManProps::name, "BG/name");
    bind.Text("gold", &TinyManProps::gold, "BG/rate");
    bind.Text("heart", &TinyManProps::heart, "BG/rate1");
    bind.Text("energy", &TinyManProps::energy, "BG/rate2");
    bind.Text("addenergy", &TinyManProps::addenergy, "BG/complete/update3/Text");
    BindFriendship(bind, "BG/progress");
    bind.Show("misson", &TinyManProps::misson, "BG/misson");
    bind.Show("unmisson", &TinyManProps::unmisson, "BG/unmisson");
    bind.Text("words", &TinyManProps::words, "BG/unmisson/des");
    bind.Show("complete", &TinyManProps::complete, "BG/complete");
    bind.Text("heartreward", &TinyManProps::heartreward, "BG/complete/heart_txt");
    bind.Show("tip", &TinyManProps::tip, "BG/misson/tip");
    bind.Interactable("button", &TinyManProps::button, "BG/misson/tag");
    bind.Interactable("bt", &TinyManProps::bt, "BG/misson/bt");
    bind.Text("tagnum", &TinyManProps::tagnum, "BG/misson/tag/num");
    bind.Sprite("icon", &TinyManProps::icon, "BG/misson/tag/icon");
}

void subwindow_tinyman::RegisterActions() { On(Msg_TinyMan, &subwindow_tinyman::TinyManClick); }

void subwindow_tinyman::Init() {
    Popup::Init();
    missonbtn->onClick.Add(this, &subwindow_tinyman::MissonClick);
    guid1->Child(kPageButton).Get<Button>().onClick.Add(this, &subwindow_tinyman::guid1click);
    guid2->Child(kPageButton).Get<Button>().onClick.Add(this, &subwindow_tinyman::guid2click);
}

void subwindow_tinyman::TinyManClick(const ManController::TinyMsg& tapped) {
    if (GameManager::Inst().GetChatGuid()) return;
    Open();
    const DataAsset& data = DataAsset::Instance();
    id = tapped.index;
    const DataAsset::TinyMan& person = data.LToyman.at(id);
    skeletonGraphic->SetSkin(SkinOf(person.id));
    skeletonGraphic->Loop("face_walk");

    // The guided request is for one piece of item 0, whatever item the message names.
    const bool guided = tapped.isMisson && data.TinyManGuide == 0 && person.id == data.LToyman.front().id;
    guid1->SetActive(guided);
    click->SetActive(false);
    // Levels 0 to 3 ask for 20, 50, 100 and 180. A level above 3 would make at() throw.
    tag = guided ? kGuidedAmount : kAmountByLevel.at(FriendshipLevel(person));
    itemindex = guided ? 0 : tapped.itemindex;

    const std::vector<std::string>& remarks = ConfigData::Instance().words;
    const int stock = data.CollectItem.at(itemindex);
    // A remark is drawn for a request too, so the list must never be empty.
    Props->words = remarks.at(Random().Int(0, static_cast<int>(remarks.size())));
    Props->misson = tapped.isMisson;
    Props->unmisson = !tapped.isMisson;
    Props->complete = false;
    Props->addenergy = "0";
    Props->heartreward.clear();
    Props->icon = CollectiblePicture(itemindex + 1);
    Props->tagnum = std::to_string(stock) + "/" + std::to_string(tag);
    // With 35 in stock and 50 asked for, the text reads 35/50, both buttons are off and the tip
    // shows. MissonClick relies on this check and does not repeat it.
    Props->button = Props->bt = tapped.isMisson && stock >= tag;
    Props->tip = !Props->bt;
    Show(person);
}

void subwindow_tinyman::Show(const DataAsset::TinyMan& person) {
    Props->name = person.name;
    Props->gold = BonusText(person.gold);
    Props->heart = BonusText(person.heart);
    Props->energy = EnergyText(person.energy);
    FillFriendship(*Props, person, " / ");
    // The fields are written directly, so all of them are marked as changed before SetProps.
    // Callers must fill in their own fields before they call Show.
    Props->SetAllPropertyChanged();
    SetProps();
}

void subwindow_tinyman::MissonClick() {
    DataAsset& data = DataAsset::Instance();
    AudioManager::Inst().PlaySound(Sound::kUpHumanInsect);
    ++data.MissonCount;
    // Comes after the count is raised, because the new count picks the token, and before click is
    // hidden, because a visible click marks a delivery of the tutorial.
    ReportDelivery();
    click->SetActive(false);
    data.CollectItem.at(itemindex) -= tag;
    skeletonGraphic->Loop("cheer");

    DataAsset::TinyMan& person = data.LToyman.at(id);
    // The order matters: the new point may lift the level that Refresh reads, and the reward is
    // taken from the raised eHeart. An eHeart of 100 becomes 110, and the reward is 5 * 110 = 550.
    Befriend(person);
    Props->addenergy = std::to_string(Refresh(person));
    const CoinType reward = GameManager::Mul(data.eHeart, kRewardInHeartTaps);
    GainHearts(reward);

    Props->heartreward = "+" + GameManager::CoinTypetToString(reward);
    Props->complete = true;
    Props->misson = false;
    Show(person);

    GameManager& game = GameManager::Inst();
    game.TinyManMissonComplete(id);
    game.UpdateQuest(QuestKind::kCommission);
    game.UpdateAchievement(AchievementKind::kCommission);
}

void subwindow_tinyman::ReportDelivery() {
    AnalysicManager& analytics = AnalysicManager::Inst();
    const std::string target = "tinyman_id_" + std::to_string(id);
    if (click->Active()) {
        analytics.Report("111139", "inscene", "小人委托教程", target);
    }
    if (const std::string* token = ConfigData::Instance().Adjust_Mission.Find(DataAsset::Instance().MissonCount)) {
        analytics.Event_Ca(*token);
    }
    analytics.Event_FireBase("tinyman_window", "完成小人委托", target);
}

void subwindow_tinyman::Closed() {
    Popup::Closed();
    // No amount in kAmountByLevel is 1, so tag alone tells that the last request was the guided
    // one.
    if (!DataAsset::Instance().LadyBird && tag == kGuidedAmount) StartCreature(WorldPart::kLadybird);
    GuideManager::Inst().ShowGoal();
}

void subwindow_tinyman::guid1click() {
    guid1->SetActive(false);
    guid2->SetActive(true);
}

void subwindow_tinyman::guid2click() {
    guid2->SetActive(false);
    DataAsset::Instance().TinyManGuide = 1;
    SaveGame();
    // The pointer shows only if the item is in stock, as the button does nothing otherwise.
    click->SetActive(Props->bt);
}

}  // namespace Game
