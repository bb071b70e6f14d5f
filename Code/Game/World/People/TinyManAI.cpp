/*
 * Runs a tiny person's life as a behaviour tree with one branch for each state. A branch plays its
 * steps and then holds, and SetState moves him to another one, often by a draw of chance. Create
 * spawns him, and then either onBorn or onInit must give him his skin, index and grid before
 * anything else is called. Every two seconds he also looks whether a party or a song calls him.
 * Walks claim their target on the grid first, and buildings are reserved on the blackboard that
 * all the people share.
 */
#include "Game/World/People/TinyManAI.h"

#include <algorithm>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Random.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/ConfigData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/GridInit.h"
#include "Game/World/People/ManController.h"
#include "Game/World/Shared/Story.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {

using namespace Framework;
using enum TinyManAI::ManState;

namespace {

constexpr ChildPath kBubble{1};
constexpr ChildPath kController{1, 0};
// Negative, so the bubble is mirrored while it shows.
constexpr float kBubbleWidth = -0.02f;

constexpr ChildPath kSecondGrid{3};  // under its island

// Where each island's entries begin in ConfigData::plist and ConfigData::landpoint.
constexpr int kFirstEntry = 0, kSecondEntry = 7;
// Has to stay beyond the tables' entries, so that it cannot be taken for one.
constexpr int kNoLanding = 1000;

constexpr int kIdlePoses = 4, kDances = 5, kInstruments = 5;
constexpr int kMostGuests = 15, kBandSize = 5;
constexpr int kVisitDraws = 3;
constexpr float kListenSeconds = 2, kGreetingSeconds = 1.2f;

// An entry outside the table throws; a negative one turns into a huge size_t and throws as well.
Cell CellAt(const std::vector<ConfigData::point>& points, int entry) {
    const ConfigData::point& point = points.at(static_cast<size_t>(entry));
    return {point.x, point.y};
}

Cell Landing(int entry) { return CellAt(ConfigData::Instance().landpoint, entry); }

}  // namespace

// The tree's tasks only capture this here and call its methods once the tree runs.
TinyManAI::TinyManAI()
    : blackboard(&GridInit::SharedBlackboard()), behaviorTree(this, blackboard, CreateBehaviourTree()) {}

TinyManAI& TinyManAI::Create() {
    return Spawn("ManPrefab/TinyMan", WorldRoot().Child(WorldPart::kPeople)).Get<TinyManAI>();
}

// Comes first in both onBorn and onInit, since the grid and the skeleton set here are used right
// after it.
void TinyManAI::Prepare(const std::string& skin, int index, Node& grid, int island) {
    id = index;
    Grid = grid.Get<GridInit>();
    islandid = island;
    skeletonAnimation = GetNode().FindBelow<Skeleton>();
    skeletonAnimation->initialSkin = skin;
    skeletonAnimation->SetSkin(skin);
}

void TinyManAI::onBorn(const std::string& skin, int index) {
    Prepare(skin, index, GridOf(kFirstIsland), kFirstIsland);
    orginPoint = GridInit::kBirthCell;
    GetNode().SetPosition(Grid->GetWoldPoint(orginPoint));
    // Taken before the birth animation and the greeting, so that nobody else settles there until
    // he walks over.
    Grid->UpdateGrid(GridInit::kFirstStand, false);
    AudioManager::Inst().PlaySound(Sound::kTinymanBorn);
    skeletonAnimation->PlayOnce("born", this, [this] { Greet(); });
}

void TinyManAI::Greet() {
    // Two different ids: the member is his index in LToyman, while the entry's own id chooses the
    // line.
    ShowBirthLine(DataAsset::Instance().LToyman.at(id).id);
    After(this, kGreetingSeconds, [this] {
        SetState(walk);
        WalkTo(GridInit::kFirstStand);
    });
}

void TinyManAI::onInit(const std::string& skin, int index, Node& grid, int island) {
    Prepare(skin, index, grid, island);
    claimed_ = orginPoint = Grid->GetOrginPoint();
    GetNode().SetPosition(Grid->GetWoldPoint(orginPoint));
    Bubble().FistStart(id);
    // The state is set before the tree starts, so that its first run finds a branch to enter.
    Chance(0.45f) ? SetOff() : Stand(idle);
    behaviorTree.Start();
}

ManController& TinyManAI::Bubble() const { return GetNode().Child(kController).Get<ManController>(); }

// Hidden by a width of zero and not deactivated, so that the cycle of hearts and requests runs on
// meanwhile.
void TinyManAI::ShowBubble(bool shown) { GetNode().Child(kBubble).scale.x = shown ? kBubbleWidth : 0; }

// The second island's grid hangs under that island, so it can only be asked for when the island is
// there.
Node& TinyManAI::GridOf(int island) {
    return island == kFirstIsland ? WorldRoot().Child(WorldPart::kFirstGrid) : SecondIsland().Child(kSecondGrid);
}

Bt::Task TinyManAI::CreateBehaviourTree() {
    const auto act = [this](auto method, auto... arguments) {
        // Copies the method and its arguments, because the task runs long after this function has
        // returned.
        return Bt::Do([=, this] { (this->*method)(arguments...); });
    };
    const auto loop = [this](const char* animation) {
        return Bt::Do([=, this] { skeletonAnimation->Loop(animation); });
    };
    // Wait takes the whole spread as its second argument: about(8, 3) passes 6 and lasts 5 to 11
    // seconds.
    const auto about = [](float seconds, float giveOrTake) { return Bt::Wait(seconds, 2 * giveOrTake); };
    const auto branch = [](ManState state, std::vector<Bt::Task> steps) {
        // Keeps a branch whose steps are done from ending before the state changes. Otherwise the
        // tree could enter it again, and Roam would choose a new target in the middle of a walk.
        steps.push_back(Bt::Hold());
        return Bt::While(kState, state, Bt::Sequence(std::move(steps)));
    };
    using Self = TinyManAI;
    // One task serves several steps, as the pose is drawn when it runs and not when it is built.
    const Bt::Task idlePose = act(&Self::PlayIdle, "idle0", kIdlePoses, false);
    const Bt::Task dancePose = act(&Self::PlayIdle, "dance0", kDances, true);
    const Bt::Task musicPose = act(&Self::PlayIdle, "music0", kInstruments, true);
    const Bt::Task play = act(&Self::Playing), endPastime = act(&Self::EndPastime), leave = act(&Self::LeaveStand);

    // At most one branch fits the state, so their order does not matter. A party guest leaves
    // after 2 + 20 + 16 = 38 seconds and a singer after 2 + 20 + 30 = 52, the first 22 of which
    // include the way to the stand.
    return Bt::Every(
        kListenSeconds, [this] { UpdateBlackboards(); },
        Bt::Selector({
            branch(idle, {idlePose, about(8, 3), idlePose, about(8, 3), idlePose, about(8, 3), act(&Self::EndIdling)}),
            branch(dance, {dancePose, about(10, 5), dancePose, about(10, 5), endPastime}),
            branch(sleep, {loop("sleep"), about(20, 5), endPastime}),
            branch(music, {musicPose, about(20, 5), endPastime}),
            branch(walk, {act(&Self::Roam)}),
            branch(playing, {play, about(8, 3), play, about(8, 3), act(&Self::EndPlaying)}),
            branch(inscenes, {act(&Self::VisitBuilding)}),
            branch(party, {Bt::Wait(2), act(&Self::GoToStand, true), Bt::Wait(20), act(&Self::PartyPose), Bt::Wait(16),
                           leave}),
            branch(sing,
                   {Bt::Wait(2), act(&Self::GoToStand, false), Bt::Wait(20), loop("human_sing2"), Bt::Wait(30), leave}),
            branch(changeisland, {act(&Self::GoToLanding)}),
        }));
}

void TinyManAI::UpdateBlackboards() {
    JoinWhenCalled(GridInit::kParty, party);
    JoinWhenCalled(GridInit::kSing, sing);
}

void TinyManAI::JoinWhenCalled(const char* call, ManState gathering) {
    // A person in a building is left alone, because SceneMotion has yet to free his building and
    // will set his state itself.
    if (!blackboard.Get<bool>(call) || State() == gathering || State() == inscenes || islandid != kFirstIsland) return;
    const int guests = blackboard.Get<int>(GridInit::kPartyCount);
    if (guests >= kMostGuests) return;
    SetState(gathering);
    // His number among the guests, from 1, which later decides his pose. With 14 guests he becomes
    // the 15th; with 15 he is turned away above.
    partnum = guests + 1;
    blackboard.Set(GridInit::kPartyCount, partnum);
    // There is a walk to break off only while his path still has cells.
    breakwalk = !plist.empty();
}

void TinyManAI::PlayIdle(const std::string& prefix, int count, bool loop) {
    // The upper bound is exclusive, so a count of 4 gives idle01 to idle04. The prefix ends in the
    // zero, which limits a count to 9.
    const std::string animation = prefix + std::to_string(Random().Int(1, count + 1));
    loop ? skeletonAnimation->Loop(animation) : skeletonAnimation->PlayOnce(animation);
}

void TinyManAI::Playing() {
    const bool firstSex = DataAsset::Instance().LToyman.at(id).sex == 0;
    if (Chance(0.5f)) {
        skeletonAnimation->PlayOnce(firstSex ? "special01" : "special02");
    } else {
        skeletonAnimation->PlayOnce(firstSex ? "special03" : "special04");
    }
}

void TinyManAI::Stand(ManState state) {
    // Blocks his cell while he stands; SetOff opens it again before he walks.
    Grid->UpdateGrid(orginPoint, false);
    SetState(state);
}

void TinyManAI::SetOff() {
    Grid->UpdateGrid(orginPoint, true);
    SetState(walk);
}

void TinyManAI::EndIdling() {
    // Half the time he visits a building. The rest splits into 0.5 * 0.75 = 37.5 % for a walk and
    // 12.5 % for playing.
    if (Chance(0.5f)) {
        SetState(inscenes);
    } else {
        Chance(0.75f) ? SetOff() : Stand(playing);
    }
}

void TinyManAI::EndPastime() {
    skeletonAnimation->ClearAnimation();
    Chance(0.5f) ? SetState(inscenes) : SetOff();
}

void TinyManAI::EndPlaying() { Chance(0.5f) ? Stand(idle) : SetOff(); }

void TinyManAI::Roam() {
    // One time in four he tries to cross over. Where that is impossible, GoToLanding sets the
    // state back to walk and this draws again.
    if (!Chance(0.75f)) return SetState(changeisland);
    const Cell target = Grid->GetTargePoint(orginPoint);
    // Before the walk, which may end at once when there is no way.
    Claim(target);
    WalkTo(target);
}

void TinyManAI::VisitBuilding() {
    const GameManager& game = GameManager::Inst();
    const bool onFirst = islandid == kFirstIsland;
    const int first = onFirst ? kFirstEntry : kSecondEntry;
    const int buildings = onFirst ? game.Island1num : game.Island2num;
    Blackboard& visitors = GridInit::SharedBlackboard();
    // Without buildings on the second island there is no range to draw from, so the loop is
    // skipped.
    for (int draw = 0; draw < kVisitDraws && (onFirst || buildings > 0); ++draw) {
        // The slot is also his entry in plist: three buildings on the second island give 7, 8 or
        // 9.
        const int slot = Random().Int(first, first + buildings);
        if (visitors.Get<bool>(std::to_string(slot))) continue;
        // Reserved before he sets out, so that no one else heads for the same door; SceneMotion
        // frees it under the same key.
        visitors.Set(std::to_string(slot), true);
        const Cell door = CellAt(ConfigData::Instance().plist, slot);
        Claim(door);
        Grid->ReturnScenePoint(orginPoint, door);
        ShowBubble(false);
        return WalkTo(door, slot);
    }
    // Each draw hit a building that was taken, or there was none.
    Chance(0.5f) ? SetOff() : Stand(playing);
}

// The key is taken by value, since the routine goes on after its caller's string may be gone.
Routine TinyManAI::SceneMotion(float time, std::string key) {
    co_await Seconds(time);
    SetState(walk);
    GridInit::SharedBlackboard().Set(key, false);
    ShowBubble(true);
}

void TinyManAI::GoToStand(bool takeCentre) {
    // Remembered, because LeaveStand has to give back this very place.
    stand_ = Grid->GetActivePoint(takeCentre);
    Claim(std::nullopt);
    WalkTo(stand_);
}

void TinyManAI::PartyPose() {
    // The first guest alone gets music05. Guests 2 to 5 draw from music01 to music04, hence one
    // instrument less, and from the 6th on they cheer or dance.
    if (partnum == 1) {
        skeletonAnimation->Loop("music05");
    } else if (partnum <= kBandSize) {
        PlayIdle("music0", kInstruments - 1, true);
    } else if (Chance(0.5f)) {
        skeletonAnimation->Loop("cheer");
    } else {
        PlayIdle("dance0", kDances, true);
    }
}

void TinyManAI::LeaveStand() {
    skeletonAnimation->ClearAnimation();
    // Given back before he walks off, so that another guest can have it.
    Grid->ReturnActivePoint(stand_);
    // A grid that appears during a party starts the count again.
    blackboard.Set(GridInit::kPartyCount, std::max(0, blackboard.Get<int>(GridInit::kPartyCount) - 1));
    // Before the walk, which ends at once when there is no way.
    SetState(pwalk);
    ShowBubble(true);
    const Cell target = Grid->GetOrginPoint();
    Claim(target);
    WalkTo(target);
}

int TinyManAI::ChosePathIndex() const {
    // A second island that is owned but not active counts as none, since he would walk out of
    // sight.
    if (GameManager::Inst().islandnum < kSecondIsland || !SecondIsland().Active()) return kNoLanding;
    return islandid == kFirstIsland ? kFirstEntry : kSecondEntry;
}

void TinyManAI::GoToLanding() {
    // Kept for ChanageIsland, which tells from it where he set out and which way he is crossing.
    pathid = ChosePathIndex();
    if (pathid == kNoLanding || !Grid->GetGridwalkable(Landing(pathid))) return SetState(walk);
    Claim(std::nullopt);
    WalkTo(Landing(pathid));
}

void TinyManAI::ChanageIsland() {
    // Set first, so that he goes on roaming whether or not he gets across.
    SetState(walk);
    // When others stood in his way he has not got to the bridge, and would cross through the air.
    if (orginPoint != Landing(pathid)) return;
    // The entry he left from tells the direction: 7 leads back to the first island, and 0 takes
    // him to Landing(7) on the second.
    const bool back = pathid == kSecondEntry;
    islandid = back ? kFirstIsland : kSecondIsland;
    // The grid has to change together with the cell, as orginPoint from here on is a cell of the
    // new island.
    Grid = GridOf(islandid).Get<GridInit>();
    orginPoint = Landing(back ? kFirstEntry : kSecondEntry);
}

}  // namespace Game
