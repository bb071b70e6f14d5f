// One egg or insect on the insect island. An egg counts down to its next need; an insect idles and walks on the
// island's grid, asks for training now and then, and drops coins. Its index in DataAsset::LInsect is also its position
// under "World/Insect".
#pragma once

#include <optional>
#include <vector>

#include "Engine/AI/BehaviourTree.h"
#include "Engine/AI/PathGrid.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Data/InsectFacts.h"

namespace Engine {
class Skeleton;
}

namespace Game {

class GridInit;

class InsectAI : public Engine::Behaviour {
public:
    enum class InsectState { idle = 0, walk = 1, Mission = 2 };

    void Load(Engine::Settings& settings) override;

    // One of these three starts it: a new egg, a saved egg, a saved insect.
    void onBorn(int recordIndex);
    void EggInit(int recordIndex);
    void onInit(int level, int recordIndex);

    // The egg has got the care it wanted.
    void EggResume();
    // The egg has hatched.
    void EggBorn();
    // Bigger insects take slower steps.
    void SetSpeed(int level);
    // Ends a request, if there is one, and sends the insect walking.
    void InsectMissionResume();
    // Opens the insect window on this one.
    void MissonClick();
    void onSetSkin(int recordIndex);

protected:
    void Start() override;

private:
    Insects::Record& Record() const;
    void Attach(int recordIndex);
    void StandOn(Engine::Cell cell);
    void SetOwnCellFree(bool free);
    void ShowBubble(int tool);
    void HideBubble();
    void HideHand();

    void SitAsEgg(Engine::Cell cell);
    Engine::Routine EggMission();

    Engine::Bt::Task CreateBehaviourTree();
    void UpdateBlackboards() {}
    void StartLife(bool idle);
    InsectState State() const;
    void SetState(InsectState state);
    void Stand(InsectState state);
    void SetOff();
    void ChooseAfterIdling();
    void Walk();
    void NextMotion() { Stand(InsectState::idle); }

    void ScheduleRequest(int seconds);
    Engine::Routine InsectMission();
    void RaiseRequest();

    void StartCoins();
    Engine::Routine CoinMission();
    void DropCoin();

    Engine::Blackboard blackboard;
    std::optional<Engine::BehaviourTree> behaviorTree;
    Engine::Handle<GridInit> Grid;
    Engine::Cell orginPoint;          // where it stands, or the cell it reached last
    std::vector<Engine::Cell> plist;  // the rest of the walk
    float speed1 = 0;                 // seconds for a straight step
    float speed2 = 0;                 // and for a diagonal one
    int index = 0;
    int time = 0;             // seconds until the next request
    int cointime = 0;         // seconds until the next coin
    bool MissonFlag = false;  // a request is due
    Engine::Handle<Engine::Skeleton> skeletonAnimation;
};

}  // namespace Game
