// The brain of one tiny person: a behaviour tree over his state (TinyManAI.cpp), and the legs that take him from cell
// to cell of his island's grid (TinyManAIWalking.cpp). Nothing of it is saved.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/AI/BehaviourTree.h"
#include "Engine/AI/PathGrid.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class Skeleton;
}

namespace Game {

class GridInit;
class ManController;

class TinyManAI : public Engine::Behaviour {
public:
    // `pwalk` is the way back from a party, and `inscenes` a visit to a building.
    enum class ManState { idle, pwalk, playing, walk, inscenes, party, sing, sleep, dance, music, changeisland };

    static constexpr int kFirstIsland = 1, kSecondIsland = 2;

    TinyManAI();

    // Makes a person from the template, after those who are there. `onBorn` or `onInit` brings him to life.
    static TinyManAI& Create();
    static Engine::Node& GridOf(int island);
    // `index` is his place in DataAsset::LToyman. He is born on the first island, or restored on a free cell of a grid.
    void onBorn(const std::string& skin, int index);
    void onInit(const std::string& skin, int index, Engine::Node& grid, int island);

    ManController& Bubble() const;
    void ShowBubble(bool shown);
    ManState State() const { return blackboard.Get<ManState>(kState); }
    int Island() const { return islandid; }

private:
    using Cell = Engine::Cell;

    static constexpr const char* kState = "state";

    void Prepare(const std::string& skin, int index, Engine::Node& grid, int island);
    void Greet();
    void SetState(ManState state) { blackboard.Set(kState, state); }

    // --- The tree and its actions.
    Engine::Bt::Task CreateBehaviourTree();
    void UpdateBlackboards();
    void JoinWhenCalled(const char* call, ManState gathering);
    void PlayIdle(const std::string& prefix, int count, bool loop);
    void Playing();
    void Stand(ManState state);
    void SetOff();
    void EndIdling();
    void EndPastime();
    void EndPlaying();
    void Roam();
    void VisitBuilding();
    Engine::Routine SceneMotion(float time, std::string key);
    void GoToStand(bool takeCentre);
    void PartyPose();
    void LeaveStand();
    int ChosePathIndex() const;
    void GoToLanding();
    void ChanageIsland();

    // --- Walking.
    void Claim(std::optional<Cell> target);
    void WalkTo(Cell target, std::optional<int> slot = std::nullopt);
    void Walk(bool run, int slot);
    void NextMotion(int slot);
    void Settle();

    Engine::Blackboard blackboard;
    Engine::BehaviourTree behaviorTree;
    Engine::Handle<GridInit> Grid;
    Cell orginPoint;          // where he stands, or the last cell that he reached
    std::vector<Cell> plist;  // the rest of his path
    int id = 0;
    int islandid = kFirstIsland;
    bool breakwalk = false;  // stop after this step
    int partnum = 0;         // his place among the party's guests, from 1
    int pathid = 0;          // his entry of ConfigData::landpoint
    Engine::Handle<Engine::Skeleton> skeletonAnimation;

    // What he has taken from the grid's pools. He gives back these, wherever his walks have really ended.
    std::optional<Cell> claimed_;
    Cell stand_;
    Engine::Tween step_;
};

}  // namespace Game
