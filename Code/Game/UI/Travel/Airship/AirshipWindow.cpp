/*
 * Runs what the two airship windows have in common and leaves the trip itself to the derived class
 * through StartOff. InitShared must come first: it creates the picker and the ship tab that the
 * other methods use, and connects the buttons. The travel button leads to GoToIsland, which by
 * default opens the picker for Islandindex; once a trip is recorded, Depart puts the chosen person
 * on board and closes the window. TryOpen and Close are a pair, as the first stops the island's
 * camera and the second lets it move again.
 */
#include "Game/UI/Travel/Airship/AirshipWindow.h"

#include <algorithm>

#include "Engine/UI/Toggle.h"
#include "Game/Data/AppSettings.h"
#include "Game/Data/Limits.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/UI/Travel/Airship/Traveller.h"

namespace Game {

using namespace Framework;

namespace {

// Under the map, and under the departure panel.
constexpr int kTravelButton = 3;
constexpr int kPostcardHint = 4;
constexpr ChildPath kBackButton{0, 0, 3};

constexpr int kJourneyTab = 0;

}  // namespace

void AirshipWindow::InitShared(const ShipTab::Prices& prices) {
    picker_ = AddSubWindow<TinyManPicker>(kPicker, "GoWindow");
    picker_->Init();
    shipTab_ = AddSubWindow<ShipTab>(kShipTab, "BG/ship");
    shipTab_->SetUp(prices);

    map->Child(kTravelButton).Get<Button>().onClick.Add(this, &AirshipWindow::GoToIsland);
    gowindow->Child(kBackButton).Get<Button>().onClick.Add(this, &AirshipWindow::BackToMap);
    go->onClick.Add(this, &AirshipWindow::StartOff);
    helpbtn->onClick.Add(this, &AirshipWindow::HelpwinOpen);
    helpclose->onClick.Add(this, &AirshipWindow::HelpwinClose);
    CloseBt->onClick.Add(this, &AirshipWindow::Close);
    ButtonOf(*guid1).onClick.Add(this, &AirshipWindow::guid1click);
    ButtonOf(*guid2).onClick.Add(this, &AirshipWindow::guid2click);
    ButtonOf(*guid3).onClick.Add(this, &AirshipWindow::guid3click);
    ButtonOf(*guid4).onClick.Add(this, &AirshipWindow::guid4click);
}

// On false nothing has been touched: the window keeps its place, no event is sent and the camera
// still moves.
bool AirshipWindow::TryOpen() {
    if (GameManager::Inst().GetChatGuid()) return false;
    Transform->MoveToFront();
    Open();
    AnalysicManager::Inst().Event_Ca(AppSettings::Instance().tokens.shipOpen);
    GameManager::Inst().SetoffCameraMove();
    return true;
}

// Goes back to the journey tab and hides the three panels, so the next opening does not start
// where this one ended. The panel that is wanted then has to be shown again.
void AirshipWindow::Close() {
    IWindow::Close();
    toggle->Child(kJourneyTab).Get<Toggle>().SetOn(true);
    for (const Panel panel : {kMainPanel, kTravellingPanel, kCompletionPanel}) ShowPanel(panel, false);
    picker_->Close();
    GameManager::Inst().SetonCameraMove();
    AudioManager::Inst().PlaySound(Sound::kClose);
}

std::string AirshipWindow::AllowTravel(bool allowed) {
    map->Child(kTravelButton).Get<Button>().interactable = allowed;
    return allowed ? "UI224" : "UI225";
}

void AirshipWindow::ShowPostcardHint(bool shown) { map->Child(kPostcardHint).SetActive(shown); }

void AirshipWindow::SetCardList(int island) {
    if (island >= 0 && island < kTripIslandCount) cardlist = CardsData::Instance().Postcards(island);
}

bool AirshipWindow::HasUnreadPostcard(int island) {
    SetCardList(island);
    // A locked card does not count, even if it is marked unread.
    return std::ranges::any_of(cardlist, [](const CardsData::Carddata& card) { return !card.islocked && card.unread; });
}

void AirshipWindow::BackToMap() {
    picker_->Close();
    ShowPostcardHint(false);
}

// Needs a chosen person, as Chosen() is null while there are no people. The energy is read after
// Embark, so the event carries the value as it stands once the person is on board.
void AirshipWindow::Depart(int diamonds) {
    Embark(picker_->TinyManindex);
    AnalysicManager::Inst().Event_FireBase("ship_window", "出发旅行", "StartJourneyEnergy",
                                           static_cast<int>(picker_->Chosen()->energy), 0, "",
                                           "diamond:" + std::to_string(diamonds));
    Close();
}

void AirshipWindow::guid1click() {
    guid1->SetActive(false);
    guid2->SetActive(true);
}

// Takes the same way as the travel button, so an override of GoToIsland holds for the guide too.
void AirshipWindow::guid2click() {
    guid2->SetActive(false);
    GoToIsland();
    guid3->SetActive(true);
}

void AirshipWindow::guid3click() {
    guid3->SetActive(false);
    guid4->SetActive(true);
}

}  // namespace Game
