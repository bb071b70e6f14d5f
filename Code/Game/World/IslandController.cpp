// IslandController: builds the saved world, and owns the second island's repair button.
#include "Game/World/IslandController.h"
#include "Engine/Core/Random.h"
#include "Game/Data/People.h"
#include "Game/World/People/TinyManAI.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Limits.h"
#include "Game/Data/Saves.h"
#include "Game/World/Buildings/BuildingParts.h"
#include "Game/World/Buildings/Buildings.h"
#include "Game/World/Piggy/piggyController.h"
#include "Game/World/Rewards/Visitors.h"
#include "Game/World/Shared/WorldParts.h"
#include "Game/World/Unlocks/Stages.h"

namespace Game {

using namespace Framework;

namespace {

constexpr Color kDaySky{0.5f, 0.5f, 0.5f, 0.5f};
constexpr Color kNightSky{0.0627f, 0.0627f, 0.0941f, 0.5f};

// From the repair area to its widget, and from there on.
constexpr ChildPath kRepairWidget{0, 0};
constexpr ChildPath kRepairButton{0, 0, 0};

// The third, fourth and fifth buildings wait for the airship, the insect island and the second island.
bool IsNextBuildingOnOffer(int count, int rewardIndex) {
    // At these three counts the stage itself must be passed: an index equal to the stage means it
    // is still in progress. Once every building is unlocked the default is false, so ShowBuildings
    // asks for no child beyond the last.
    switch (count) {
        case kBuildingsForAirship: return rewardIndex > UnlockStage::kAirship;
        case kBuildingsForInsectIsland: return rewardIndex > UnlockStage::kInsectIsland;
        case kBuildingsForSecondIsland: return rewardIndex > UnlockStage::kSecondIsland;
        default: return count < kBuildingCount;
    }
}

// The draws, from 0 to 1, that put a person on the second island.
constexpr float kSecondIslandFrom = 0.4f, kSecondIslandTo = 0.7f;

}  // namespace

void IslandController::Start() {
    island1 = GetNode().Child(WorldPart::kFirstIsland);
    // SetUnlockUIAim uses this handle without a check, so it must not be called before Start has
    // run.
    repair = GetNode().Child(WorldPart::kRepairArea).Child(kRepairWidget);
    repair->Child(kRepairButton).Get<Button>().onClick.Add(this, &IslandController::UnlockClick);
    WatchCurrencyMessages();
    CreditCountdowns();
    init();
}

// The order matters: the second island has to be found before AddPeople, which sends people there
// only if it is set.
void IslandController::init() {
    const DataAsset& data = DataAsset::Instance();
    Node& world = GetNode();
    DressForTimeOfDay();
    if (data.Sguide == DataAsset::GuideState::begin) world.Child(WorldPart::kCanWeeds).SetActive(true);
    if (data.RewardIndex > UnlockStage::kSecondIsland) {
        island2 = SecondIsland();
        island2->SetActive(true);
    }
    Stages::RestoreScenery();
    ShowBuildings();
    AddPeople();
    // Reaching the building count is enough to show the island, even while its stage is still
    // open. A later stage shows it as well.
    if (UnlockedCount() >= kBuildingsForInsectIsland || data.RewardIndex > UnlockStage::kInsectIsland) {
        InsectIsland().SetActive(true);
        piggyController::OfIsland().onInit();
    }
    // The repair area is on offer only at this exact point. Once the index moves past the stage,
    // the branch above shows the island itself.
    if (UnlockedCount() == kBuildingsForSecondIsland && data.RewardIndex == UnlockStage::kSecondIsland) {
        world.Child(WorldPart::kRepairArea).SetActive(true);
    }
    StartVisitors();
}

void IslandController::AddPeople() {
    const DataAsset& data = DataAsset::Instance();
    for (int index = 0; index < std::ssize(data.LToyman); ++index) {
        TinyManAI& person = TinyManAI::Create();
        const float draw = Random().Float();
        // A draw of 0.55 or 0.7 leads to the second island, 0.4 or 0.9 to the first, so about
        // three people in ten live across. The draw is made anew each time the world is built, and
        // nobody's island is read from the save.
        const bool across = island2 && draw > kSecondIslandFrom && draw <= kSecondIslandTo;
        const int island = across ? TinyManAI::kSecondIsland : TinyManAI::kFirstIsland;
        person.onInit(SkinOf(data.LToyman[index].id), index, TinyManAI::GridOf(island), island);
        // The one who is away on the ship is still created and set up, then hidden, so every entry
        // in LToyman has its person in the world.
        if (data.shipdata.state != TripState::kDocked && data.shipdata.manid == index)
            person.GetNode().SetActive(false);
    }
}

void IslandController::StartVisitors() {
    const DataAsset& data = DataAsset::Instance();
    if (data.RewardIndex > UnlockStage::kAirship) StartBalloon();
    // This comparison relies on the order in which the guide's states are declared; a new state
    // has to be inserted at its proper place.
    if (data.Sguide >= DataAsset::GuideState::step9) StartCreature(WorldPart::kLadybird);
    if (UnlockedCount() >= kBuildingsForGiftBringers) StartGiftBringers();
}

void IslandController::DressForTimeOfDay() {
    const bool night = DataAsset::Instance().timesystem.type == DayPhase::kNight;
    Node& dressing = GetNode().Child(night ? WorldPart::kNight : WorldPart::kDay);
    dressing.SetActive(true);
    const Node& buildings = GetNode().Child(WorldPart::kBuildings);
    for (const auto& part : GetNode().Children()) {
        // Buildings are left out here and handled part by part below, so that one part of each can
        // be skipped. This runs by day too, and TintByNight is given only the part, not the phase.
        if (part.get() != &dressing && part.get() != &buildings) TintByNight(*part);
    }
    // What waits to be collected stays as bright as the labels over it.
    for (const auto& building : buildings.Children()) {
        const Node& items = building->Child(BuildingPart::kCollect);
        for (const auto& part : building->Children()) {
            if (part.get() != &items) TintByNight(*part);
        }
    }
    SceneRoot().At("Main Camera").Get<Camera>().skyTint = night ? kNightSky : kDaySky;
}

void IslandController::ShowBuildings() {
    const Node& buildings = GetNode().Child(WorldPart::kBuildings);
    const int count = UnlockedCount();
    // The children stand in the order of unlocking. With two unlocked, children 0 and 1 appear
    // with their decorations and lights, and child 2 appears without them if it is on offer.
    for (int i = 0; i < count; ++i) {
        buildings.Child(i).SetActive(true);
        ShowDecorations(i);
        ShowNightLights(i);
    }
    if (IsNextBuildingOnOffer(count, DataAsset::Instance().RewardIndex)) buildings.Child(count).SetActive(true);
}

void IslandController::SetUnlockUIAim(bool can) { ShowUnlockHint(*repair, can); }

void IslandController::UnlockClick() { LoadAndSend(Win_Confirm, Msg_Confirm); }

}  // namespace Game
