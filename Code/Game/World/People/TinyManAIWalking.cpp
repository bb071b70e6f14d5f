// TinyManAI: walking a path, and what happens at its end.
#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/Node.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Game/Data/DataAsset.h"
#include "Game/World/GridInit.h"
#include "Game/World/People/ManController.h"
#include "Game/World/People/TinyManAI.h"

namespace Game {

using namespace Framework;
using enum TinyManAI::ManState;

namespace {

constexpr ChildPath kFigure{0};
constexpr size_t kLongestStroll = 12;  // cells; further than that he runs

struct Gait {
    const char *towardsUs, *away;
    float straightSeconds, diagonalSeconds;
};
constexpr Gait kWalking{"face_walk", "back_walk", 0.75f, 0.95f};
constexpr Gait kRunning{"face_run", "back_run", 0.35f, 0.55f};

}  // namespace

// Exchanges the cell that he holds of the target pool.
void TinyManAI::Claim(std::optional<Cell> target) {
    // Claiming the cell he already holds gives nothing back, so it does not return to the pool
    // while he still heads for it. With nullopt he gives up whatever he holds.
    if (claimed_ && claimed_ != target) Grid->ReturnTargePoint(*claimed_);
    claimed_ = target;
}

// With a slot he is visiting that building, and always runs.
void TinyManAI::WalkTo(Cell target, std::optional<int> slot) {
    step_.Kill();
    breakwalk = false;
    // The path starts at orginPoint, the last cell he reached, even if the step just killed had
    // carried him part of the way to the next one.
    plist = Grid->Pathfind(orginPoint, target);
    Grid->UpdateGrid(orginPoint, true);
    // The optional is tested and not its value, so slot 0 makes him run too. Without a slot, a
    // path of 12 cells is walked and one of 13 is run.
    Walk(slot || plist.size() > kLongestStroll, slot.value_or(0));
}

void TinyManAI::Walk(bool run, int slot) {
    // This comes before the test of breakwalk, so a stop asked for during the last step finds the
    // path empty and he still acts on his arrival.
    if (plist.empty()) return NextMotion(slot);
    if (breakwalk) {
        skeletonAnimation->ClearAnimation();
        // He will not reach his target, so its cell goes back to the pool.
        Claim(std::nullopt);
        plist.clear();
        return;
    }
    const Cell next = plist.front();
    const Gait& gait = run ? kRunning : kWalking;
    Node& node = GetNode();
    node.Child(kFigure).scale.x = next.x > orginPoint.x ? 1 : -1;
    skeletonAnimation->Loop(next.y > orginPoint.y ? gait.away : gait.towardsUs);

    // At a walk, the step from (3,4) to (3,5) takes 0.75 seconds, and the one to (4,5), where both
    // coordinates change, takes 0.95.
    const bool straight = next.x == orginPoint.x || next.y == orginPoint.y;
    // A local move, because it spares every frame the way through the parents.
    const Vec3 place = Grid->GetWoldPoint(next) - node.Parent()->Position();
    step_ = MoveLocalTo(node, place, straight ? gait.straightSeconds : gait.diagonalSeconds);
    step_.SetEase(Ease::Linear).OnComplete([this, run, slot] {
        // orginPoint moves on only when the step is done, so a walk broken off in mid-step still
        // knows the last cell reached.
        orginPoint = plist.front();
        plist.erase(plist.begin());
        Walk(run, slot);
    });
}

void TinyManAI::NextMotion(int slot) {
    // On his first arrival the tree is not running yet. He cheers, the end of the cheer starts the
    // tree, and his state is not looked at.
    if (!behaviorTree.IsRunning()) {
        skeletonAnimation->PlayOnce("cheer", this, [this] { behaviorTree.Start(); });
        const DataAsset& data = DataAsset::Instance();
        const bool guided = data.Population == 1 && data.Sguide != DataAsset::GuideState::end;
        return guided ? Bubble().onBorn(id) : Bubble().FistStart(id);
    }
    switch (State()) {
        case inscenes: {
            GetNode().Child(kFigure).scale.x = 1;
            // Slot 2 plays "scene03", while SceneMotion gets the key "2" and the length of that
            // clip.
            const std::string visit = "scene0" + std::to_string(slot + 1);
            skeletonAnimation->PlayOnce(visit);
            IEnumeratorTool::StartCoroutine(this,
                                            SceneMotion(skeletonAnimation->LengthOf(visit), std::to_string(slot)));
            break;
        }
        case party:
        case sing:
            skeletonAnimation->PlayOnce(State() == party ? "idle03" : "human_sing1");
            ShowBubble(false);
            break;
        case changeisland: ChanageIsland(); break;
        default: Settle();
    }
}

void TinyManAI::Settle() {
    // A landing cell is recognised before any price is read, and here only the state changes.
    if (GridInit::IsLanding(orginPoint)) return SetState(changeisland);
    const float price = Grid->GetP(orginPoint);
    Stand(price == GridInit::kDancePrice   ? dance
          : price == GridInit::kMusicPrice ? music
          : price == GridInit::kSleepPrice ? sleep
                                           : idle);
}

}  // namespace Game
