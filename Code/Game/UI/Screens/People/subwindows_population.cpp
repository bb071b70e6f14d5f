/*
 * Offers one candidate at a time, swaps him for another at a price in diamonds, and on recruiting
 * passes him to the family lists and the world. TinyManSet is the pool to draw from;
 * DataAsset::TinyManIndex names the candidate, and getDataFromSql copies his record into tinyman
 * and takes him out of the pool. SetUpOnce has to run before the sections or the candidate are
 * used, so opening the window and the arrival of a special person both go through it. After a
 * change, ShowTotal and CoinChange work out again what the window shows from this state.
 */
#include "Game/UI/Screens/People/subwindows_population.h"

#include <fmt/core.h>

#include <algorithm>

#include "Engine/Assets/Sprite.h"
#include "Engine/Core/Random.h"
#include "Framework/Resources/VnResources.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/AppSettings.h"
#include "Game/Data/ConfigData.h"
#include "Game/Data/People.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/GuideManager.h"
#include "Game/UI/Screens/People/Families.h"
#include "Game/UI/Shared/DiamondOffer.h"

namespace Game {

using namespace Framework;

namespace {

constexpr int kRerollPrice = 5;  // diamonds

// Compares table ids, not positions in the list.
bool HasCome(int id) {
    return std::ranges::any_of(DataAsset::Instance().LToyman, [id](const auto& person) { return person.id == id; });
}

}  // namespace

void subwindows_population::RegisterActions() {
    On(Msg_Coin, &subwindows_population::CoinChange);
    On(Msg_FlashDia, &subwindows_population::FlashDia);
    On(Msg_SpecailMan, &subwindows_population::AddSpecialTinyMan);
}

void subwindows_population::SetUpOnce() {
    // The exchange clears the flag and returns its old value, so the setup runs once, and a call
    // made during the setup returns here as well.
    if (!std::exchange(fistopen, false)) return;
    Init();
    toggle->onValueChanged.Add(this, &subwindows_population::onValueChanged);
    fresh->onClick.Add(this, &subwindows_population::FreshClick);
    Props->action = [this] { Recruit(); };
    InitFamilies();
    InitTinyMan();
}

void subwindows_population::Open() {
    Popup::Open();
    // Comes before the three refreshes below: until it has run there is no candidate and the pool
    // is empty.
    SetUpOnce();
    FlashDia();
    ShowTotal();
    CoinChange();
}

void subwindows_population::Close() {
    Popup::Close();
    // Goes back to the candidate's tab, so the next opening starts there.
    toggle->SetOn(true);
    GameManager::Inst().SetonCameraMove();
}

void subwindows_population::Closed() {
    Popup::Closed();
    GuideManager::Inst().ChangeFSMState("step5Tostep4");
}

// Builds the pool from the ids 1 to kLastTinyManId, without the special people and those who have
// already come. The candidate saved in DataAsset is still in it at this point; getDataFromSql
// takes him out.
void subwindows_population::InitTinyMan() {
    for (int id = 1; id <= kLastTinyManId; ++id) {
        if (!IsSpecialPerson(id)) TinyManSet.push_back(id);
    }
    for (const DataAsset::TinyMan& person : DataAsset::Instance().LToyman) std::erase(TinyManSet, person.id);
    getDataFromSql();
}

// Makes the person of DataAsset::TinyManIndex the candidate, and shows him.
void subwindows_population::getDataFromSql() {
    const std::optional<DataAsset::TinyMan> candidate = NewPerson(DataAsset::Instance().TinyManIndex);
    // If the id yields no person, the previous candidate and the pool stay as they are.
    if (!candidate) return;
    tinyman = *candidate;
    // Done here for both ways in: at the setup the pool still lists the saved candidate, and after
    // a draw it still lists the one drawn.
    std::erase(TinyManSet, tinyman.id);

    Props->name = tinyman.name;
    Props->gold = BonusText(tinyman.gold);
    Props->heart = BonusText(tinyman.heart);
    Props->energy = EnergyText(tinyman.energy);
    Props->family = "image/family/" + std::to_string(tinyman.type);
    Props->des = tinyman.des;
    Props->fname = FamilyNameKey(tinyman.type);
    Props->SetAllPropertyChanged();
    SetProps();
    skeletonGraphic->initialSkin = SkinOf(tinyman.id);
    skeletonGraphic->SetSkin(skeletonGraphic->initialSkin);
}

// `iscreated` tells that the current candidate has been recruited and must not return to the pool.
// With an empty pool nothing changes, and the old candidate stays.
void subwindows_population::RadomTinyMan(bool iscreated) {
    if (TinyManSet.empty()) return;
    int& offered = DataAsset::Instance().TinyManIndex;
    // Drawn before the old candidate goes back, so a reroll can't bring the same person again.
    // With 4 on offer and the pool {7, 9}, drawing 9 leaves 9 on offer and the pool {7, 4}. The
    // bound relies on Int leaving out its upper end.
    const int next = TinyManSet.at(Random().Int(0, static_cast<int>(TinyManSet.size())));
    if (!iscreated) TinyManSet.push_back(offered);
    offered = next;
    getDataFromSql();
}

void subwindows_population::FreshClick() {
    DataAsset& data = DataAsset::Instance();
    if (data.Diamond < kRerollPrice) return OfferDiamonds();
    // RadomTinyMan would return without a change here, and the player would pay for nothing.
    if (TinyManSet.empty()) return;
    AnalysicManager::Inst().Event_FireBase("fimaly_window", "刷新小人", "fresh", 0, 0, "",
                                           "diamond:" + std::to_string(kRerollPrice));
    RadomTinyMan(false);
    data.Diamond -= kRerollPrice;
    Send(Win_Game, Msg_Diamond);
    FlashDia();
    AnalysicManager::Inst().Event_Ca(AppSettings::Instance().tokens.reroll);
}

void subwindows_population::Recruit() {
    // Keeps the last person from being added again: once the pool is empty he stays in tinyman
    // although he has come.
    if (!OnOffer()) return;
    click->SetActive(false);
    AudioManager::Inst().PlaySound(Sound::kUp);
    // This and CreateMan below need the current candidate, so both come before RadomTinyMan, which
    // overwrites tinyman.
    AddTinyItem(tinyman);
    // Looked up by the head count that includes the newcomer; only totals with an entry in the
    // table send an event.
    if (const std::string* token = ConfigData::Instance().Adjust_Man.Find(GameManager::GetTotalMan())) {
        AnalysicManager::Inst().Event_Ca(*token);
    }
    GameManager::Inst().CreateMan(tinyman.id, SkinOf(tinyman.id), tinyman.gold, tinyman.heart);
    GuideManager::Inst().ChangeFSMState("step5Tostep6");
    RadomTinyMan(true);
    // Follows the draw, because OnOffer, on which this and CoinChange depend, has to judge the new
    // candidate.
    ShowTotal();
    CoinChange();
    Close();
}

// Can be called by message before the window was ever opened, hence the setup: AddTinyItem needs
// the sections. InitTinyMan keeps special people out of the pool, so nothing is erased from it
// here.
void subwindows_population::AddSpecialTinyMan(int id) {
    SetUpOnce();
    const std::optional<DataAsset::TinyMan> person = NewPerson(id);
    if (!person) return;
    AddTinyItem(*person);
    GameManager::Inst().CreateSpecialMan(SkinOf(id), person->gold, person->heart);
}

// The number of people, and the price of the next; once all have come, how many of them there are.
void subwindows_population::ShowTotal() {
    const int total = GameManager::GetTotalMan();
    const bool allHere = !OnOffer() && !fistopen;
    totalnum->text = "x" + std::to_string(total);
    // With 40 people and nobody left to invite it reads "40/40" in place of a price.
    Props->Set(&ManProps::cost,
               allHere ? fmt::format("{0}/{0}", total) : GameManager::CoinTypetToString(DataAsset::Instance().hCost));
    SetProps();
    costIcon->sprite = VnResources::Load<Sprite>(allHere ? "kit/people" : "kit/coin");
}

// The candidate is on offer until he has come: the last one of all stays, with nobody left to invite.
bool subwindows_population::OnOffer() const { return tinyman.id != 0 && !HasCome(tinyman.id); }

// The invitation, and the hand on it during the tutorial, follow what the player can do.
void subwindows_population::CoinChange() {
    const DataAsset& data = DataAsset::Instance();
    const bool affordable = OnOffer() && GameManager::Greaterthan(data.Coin, data.hCost);
    Props->Set(&ManProps::button, affordable);
    SetProps();
    // A coin message can arrive before the setup, when there is no candidate yet. fistopen keeps
    // that from being shown as everybody having come.
    inviteLabel->SetKey(OnOffer() || fistopen ? "People.Invite" : "People.AllHere");
    // The pool excludes the candidate, so when he is the last one there is nobody to swap him for.
    fresh->interactable = !TinyManSet.empty();
    click->SetActive(affordable && data.Sguide <= DataAsset::GuideState::step6);
}

void subwindows_population::FlashDia() { tip->SetActive(DataAsset::Instance().Diamond < kRerollPrice); }

// The toggle stands for the candidate's tab, and the family tab shows whenever it is off. The
// sections are folded on a switch in either direction.
void subwindows_population::onValueChanged(bool ison) {
    minman->SetActive(ison);
    family->SetActive(!ison);
    CollapseFamilies();
}

}  // namespace Game
