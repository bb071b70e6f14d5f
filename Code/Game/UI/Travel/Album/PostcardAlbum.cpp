/*
 * Shows one island's postcards as a page of small cards, with one of them large on top. The page
 * is drawn from the locked and unread flags of the cards, and each way of opening a card goes
 * through ReadCard, which clears its unread flag. Pages and card numbers count from 1, while the
 * card list and the child nodes count from 0, hence the steps of one between them.
 */
#include "Game/UI/Travel/Album/PostcardAlbum.h"
#include "Game/Managers/LangManager.h"

#include <fmt/format.h>

#include "Engine/Assets/Sprite.h"
#include "Engine/UI/Image.h"
#include "Framework/Resources/VnResources.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Limits.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/UI/Travel/Airship/MapSlots.h"

namespace Game {

using namespace Framework;

namespace {

// Under the large view, and under an island's tab.
constexpr int kPreviousButton = 3;
constexpr int kNextButton = 4;
constexpr int kTabMarker = 0;

constexpr int kLastPageToTurnTo = 3;

// An island has a name key and a text key for each card. The cards after the first three are a series with one name.
constexpr int kKeysPerIsland = 2 * kPostcardsPerIsland;
constexpr int kCardsWithOwnName = 3;
constexpr int kSeriesNameKey = 9;

}  // namespace

void StoryProps::Describe(Bindings<StoryProps>& bind) {
    bind.Sprite("icon", &StoryProps::icon, "bigcard/title/icon");
    bind.Sprite("card", &StoryProps::card, "bigcard/bg/card");
    bind.Text("cardname", &StoryProps::cardname, "bigcard/title/name");
    bind.Text("carddes", &StoryProps::carddes, "bigcard/des");
}

void PostcardAlbum::Init() {
    BigCardclose->onClick.Add(this, &PostcardAlbum::CardClose);
    BigCard->Child(kPreviousButton).Get<Button>().onClick.Add(this, &PostcardAlbum::LeftCard);
    BigCard->Child(kNextButton).Get<Button>().onClick.Add(this, &PostcardAlbum::RightCard);
    for (int index = 0; index < kPostcardsPerIsland; ++index)
        book->Child(index).Get<Button>().onClick.Add(this, [this, index] { CardClick(index); });
    for (int tab = 0; tab < content->ChildCount(); ++tab) {
        content->Child(tab).Get<Button>().onClick.Add(this, [this, tab] {
            // The first tab has index 0 and leads to page 1.
            page = tab + 1;
            SetPage();
        });
    }
    SetPage();
}

void PostcardAlbum::Open() {
    AWindow::Open();
    // Drawn again at each opening, as cards may have been won since the last one.
    SetPage();
}

void PostcardAlbum::leftPage() {
    if (page > 1) --page;
    SetPage();
}

void PostcardAlbum::rightPage() {
    // On page 3 the number stays as it is, and the same page is drawn again.
    if (page < kLastPageToTurnTo) ++page;
    SetPage();
}

void PostcardAlbum::SetPage() {
    SetTag();
    for (int index = 0; index < kPostcardsPerIsland; ++index) {
        const CardsData::Carddata& card = cardlist().at(index);
        // Locked is tested first, so an unread mark on a locked card has no effect. An unread card
        // hides its picture until it is opened, but can be clicked.
        const std::string face = card.islocked ? "image/locked/1"
                                 : card.unread ? "image/locked/2"
                                               : PictureOf(index + 1);
        book->Child(index).Get<Image>().sprite = VnResources::Load<Sprite>(face);
        book->Child(index).Get<Button>().interactable = !card.islocked;
        dot->Child(index).SetActive(!card.islocked && card.unread);
    }
}

void PostcardAlbum::SetTag() {
    for (int tab = 0; tab < content->ChildCount(); ++tab) content->Child({tab, kTabMarker}).SetActive(page == tab + 1);
}

void PostcardAlbum::CardClick(int index) {
    // Only stored here; ReadCard calls SetProps for this value together with its own.
    Props->Set(&StoryProps::icon, IslandPicture(Island()));
    ReadCard(index + 1);
    BigCard->SetActive(true);
    CardOpened();
    AnalysicManager::Inst().Event_FireBase("story_window", "查看明信片",
                                           fmt::format("cardsid_{}_{}", Island() + 1, Cardid));
}

void PostcardAlbum::StepCard(int step) {
    // Walks in the direction of step and passes over locked cards: with card 3 locked, a step of 1
    // from card 2 lands on card 4. When no open card is left that way, the present one stays.
    for (int number = Cardid + step; number >= 1 && number <= kPostcardsPerIsland; number += step) {
        if (cardlist().at(number - 1).islocked) continue;
        ReadCard(number);
        CardOpened();
        return;
    }
}

void PostcardAlbum::ReadCard(int number) {
    Cardid = number;
    // The small card below keeps its dot and cover until the page is drawn again.
    cardlist().at(number - 1).unread = false;
    const DataAsset::IslandData& island = DataAsset::Instance().IslandList.at(Island());
    // Cards 1, 2 and 3 have the name keys 1, 3 and 5, and all later ones share key 9. The text
    // keys are 2, 4, 6 and so on, one for each card.
    const int nameKey = number <= kCardsWithOwnName ? 2 * number - 1 : kSeriesNameKey;
    Props->Set(&StoryProps::card, PictureOf(number));
    Props->Set(&StoryProps::cardname, HasOwnCards() ? TextKey(nameKey) : island.name);
    Props->Set(&StoryProps::carddes, HasOwnCards() ? TextKey(2 * number) : island.des);
    SetProps();
}

void PostcardAlbum::CardClose() {
    BigCard->SetActive(false);
    // Shows the cards read in the large view without dot and cover.
    SetPage();
}

// An island has cards of its own when its first name key has a text. Otherwise the island's name,
// description and picture stand in for those of each card.
bool PostcardAlbum::HasOwnCards() const { return !LangManager::Inst().GetText(TextKey(1)).empty(); }

std::string PostcardAlbum::PictureOf(int number) const {
    return HasOwnCards() ? fmt::format("image/unlock/{}/{}", Island(), number) : IslandPicture(Island());
}

// Islands follow each other in blocks of kKeysPerIsland keys. On island 0, card 2 has its name in
// CD3 and its text in CD4.
std::string PostcardAlbum::TextKey(int number) const { return fmt::format("CD{}", kKeysPerIsland * Island() + number); }

}  // namespace Game
