// InsectAI: the life of a hatched insect. It idles, walks, asks for training and drops coins.
#include <cmath>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Node.h"
#include "Engine/Tween/Tween.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/Limits.h"
#include "Game/World/GridInit.h"
#include "Game/World/Insects/InsectAI.h"
#include "Game/World/Piggy/CoinController.h"

namespace Game {

using namespace Framework;
using namespace Insects;

namespace {

constexpr const char* kState = "state";

constexpr float kStepSecondsPerLevel = 0.1f;
// Past this level the steps have fixed lengths.
constexpr int kLastSlowingLevel = 6;
constexpr float kFixedStraightSeconds = 1.2f, kFixedDiagonalSeconds = 1.4f;

constexpr float kServiceSeconds = 30;
constexpr float kIdleSeconds = 6, kIdleVariance = 8;
constexpr float kIdleFirstChance = 0.5f, kIdleAgainChance = 0.3f;

constexpr float kRequestSeconds = 30;
// Eggs ask for tools 1 to kToolCount, so training pictures begin right after them.
constexpr int kFirstTrainingTool = kToolCount + 1;

int DrawRequestDelay() { return Random().Int(60, 90); }

}  // namespace

// The egg has already been attached and placed, so hatching only has to start the tree and the two
// countdowns.
void InsectAI::EggBorn() {
    const bool first = index == 0;
    HideHand();
    SetSpeed(1);
    StartLife(first || Chance(kIdleFirstChance));
    // The first insect's request is due without a wait, but its bubble shows only once the opening
    // idle is over, since ChooseAfterIdling is what acts on the flag.
    ScheduleRequest(first ? 0 : DrawRequestDelay());
    StartCoins();
}

void InsectAI::onInit(int level, int recordIndex) {
    Attach(recordIndex);
    SetSpeed(level);
    // The cell in the record is not used for a hatched insect; it gets a new one on each load. It
    // must have it before StartLife, which may close that cell.
    StandOn(Grid->GetOrginPoint());
    StartLife(Chance(kIdleFirstChance));
    // The request countdown is not saved, so a request left open last time is dropped and a new
    // delay is drawn.
    Record().eggstate = kNoNeed;
    if (level < kInsectMaxLevel) ScheduleRequest(DrawRequestDelay());
    StartCoins();
}

void InsectAI::SetSpeed(int level) {
    const bool slows = level <= kLastSlowingLevel;
    const float added = static_cast<float>(level) * kStepSecondsPerLevel;
    speed1 = slows ? speed1 + added : kFixedStraightSeconds;
    speed2 = slows ? speed2 + added : kFixedDiagonalSeconds;
}

// The state on the blackboard selects the branch, and the other methods steer the insect by
// changing it. A branch that ends in Hold has no further step of its own and stays until the state
// changes: walking is ended by Walk, asking by InsectMissionResume.
Bt::Task InsectAI::CreateBehaviourTree() {
    const Bt::Task idling = Bt::Sequence({
        Bt::Do([this] { skeletonAnimation->Loop(InsectAnimation(Record(), Pose::kIdle)); }),
        Bt::Wait(kIdleSeconds, kIdleVariance),
        Bt::Do([this] { ChooseAfterIdling(); }),
    });
    const Bt::Task walking = Bt::Sequence({
        Bt::Do([this] {
            plist = Grid->Pathfind(orginPoint, Grid->GetTargePoint(orginPoint));
            Walk();
        }),
        Bt::Hold(),
    });
    const Bt::Task asking = Bt::Sequence({
        Bt::Do([this] { RaiseRequest(); }),
        Bt::Wait(kRequestSeconds),
        Bt::Do([this] {
            // A request that was met in time has already cleared eggstate, so only one left
            // unanswered for 30 seconds is withdrawn here.
            if (Record().eggstate == kWantsTraining) InsectMissionResume();
        }),
        Bt::Hold(),
    });
    const Bt::Task choice = Bt::Selector({
        Bt::While(kState, InsectState::idle, idling),
        Bt::While(kState, InsectState::walk, walking),
        Bt::While(kState, InsectState::Mission, asking),
    });
    const Action service = [this] { UpdateBlackboards(); };
    return Bt::Every(kServiceSeconds, service, choice);
}

InsectAI::InsectState InsectAI::State() const { return blackboard.Get<InsectState>(kState); }

void InsectAI::SetState(InsectState state) { blackboard.Set(kState, state); }

void InsectAI::StartLife(bool idle) {
    if (idle) {
        Stand(InsectState::idle);
    } else {
        SetState(InsectState::walk);
    }
    // The tree chooses its branch by the state, so the state has to be on the blackboard before
    // this.
    behaviorTree->Start();
}

void InsectAI::Stand(InsectState state) {
    SetOwnCellFree(false);
    SetState(state);
}

void InsectAI::SetOff() {
    // The cell must be opened while orginPoint is still the one it stood on, because Walk moves
    // orginPoint on with every step.
    SetOwnCellFree(true);
    SetState(InsectState::walk);
}

void InsectAI::ChooseAfterIdling() {
    // A due request goes before chance. One that falls due during a walk therefore waits for the
    // walk and the idle after it. Otherwise the insect idles again in 3 cases of 10 and walks in
    // the other 7.
    if (MissonFlag) {
        Stand(InsectState::Mission);
    } else if (Chance(kIdleAgainChance)) {
        Stand(InsectState::idle);
    } else {
        SetOff();
    }
}

void InsectAI::Walk() {
    // The list is empty on arrival and also when no way was found; either way the insect goes back
    // to idling where it is.
    if (plist.empty()) return NextMotion();
    const Cell next = plist.front();
    skeletonAnimation->Loop(InsectAnimation(Record(), orginPoint.y < next.y ? Pose::kWalkAway : Pose::kWalk));

    // The rigs face left.
    Node& node = GetNode();
    // Going from x 4 to x 5 makes the scale negative, which turns the rig to the right. A step
    // straight up or down leaves it facing left.
    node.scale.x = orginPoint.x < next.x ? -std::abs(node.scale.x) : std::abs(node.scale.x);

    const bool straight = orginPoint.x == next.x || orginPoint.y == next.y;
    // Each step is one tween that starts the next when it completes. The cell is captured by value
    // because its list entry is erased on arrival, and until then orginPoint names the cell being
    // left.
    MoveTo(node, Grid->GetWoldPoint1(next), straight ? speed1 : speed2).SetEase(Ease::Linear).OnComplete([this, next] {
        orginPoint = next;
        plist.erase(plist.begin());
        Walk();
    });
}

void InsectAI::ScheduleRequest(int seconds) {
    // Both the old and the new routine would count down the same field, so the previous countdown
    // has to be over before another is started.
    time = seconds;
    IEnumeratorTool::StartCoroutine(this, InsectMission());
}

Routine InsectAI::InsectMission() {
    while (time > 0) {
        --time;
        co_await Seconds(1);
    }
    // The level is checked after the wait because training may have raised it in the meantime.
    if (Record().level < kInsectMaxLevel) MissonFlag = true;
}

void InsectAI::RaiseRequest() {
    ShowBubble(kFirstTrainingTool);
    Record().eggstate = kWantsTraining;
}

void InsectAI::InsectMissionResume() {
    Insects::Record& record = Record();
    if (record.eggstate != kNoNeed) {
        MissonFlag = false;
        record.eggstate = kNoNeed;
        HideBubble();
        // With nothing left to learn, it stands and waits for its last level-up.
        if (record.level == kInsectMaxLevel - 1 && record.time == kFullProgress) return;
        ScheduleRequest(DrawRequestDelay());
    }
    if (State() != InsectState::walk) SetOff();
}

void InsectAI::StartCoins() {
    cointime = CoinSeconds(Record());
    IEnumeratorTool::StartCoroutine(this, CoinMission());
}

Routine InsectAI::CoinMission() {
    for (;;) {
        co_await Seconds(1);
        if (cointime > 0) --cointime;
        // A coin that falls due during a walk waits at 0 and drops within a second of stopping.
        // However long the walk was, it is one coin, and only then does the next countdown begin.
        if (cointime > 0 || State() == InsectState::walk) continue;
        DropCoin();
        cointime = CoinSeconds(Record());
    }
}

void InsectAI::DropCoin() {
    constexpr float kDropSeconds = 0.1f;
    CardsData::CoinData& coins = CardsData::Instance().Coindata;
    // When the island is full this coin is lost, not postponed, as the caller restarts the
    // countdown in any case.
    if (coins.Current >= coins.Max) return;
    ++coins.Current;
    MoveTo(CoinController::Lay(Grid->GetWoldPoint1(orginPoint)), Grid->GetCoinPointByid(orginPoint), kDropSeconds);
}

}  // namespace Game
