// InsectAI: what eggs and insects share, and the egg's incubation.
#include "Game/World/Insects/InsectAI.h"

#include <algorithm>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Assets/Sprite.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Settings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Framework/Resources/VnResources.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/UI/UIManager.h"
#include "Game/World/GridInit.h"
#include "Game/World/Insects/InsectMsg.h"

namespace Game {

using namespace Framework;
using namespace Insects;

namespace {

constexpr ChildPath kButton{0, 0};
constexpr ChildPath kBubble{0, 0, 0};
constexpr ChildPath kHand{0, 1};

}  // namespace

void InsectAI::Load(Settings& settings) {
    settings.Read("speed1", speed1);
    settings.Read("speed2", speed2);
    skeletonAnimation = GetNode().Get<Skeleton>();
}

void InsectAI::Start() { GetNode().Child(kButton).Get<Button>().onClick.Add(this, &InsectAI::MissonClick); }

void InsectAI::MissonClick() {
    // The hand has to be read before HideHand runs, or the message would always say that it was
    // not pointing here.
    const InsectMsg message{.index = index, .guid = GetNode().Child(kHand).Active()};
    HideHand();
    LoadAndSend(Win_Insect, Msg_InsectMisson, message);
}

void InsectAI::onSetSkin(int recordIndex) {
    skeletonAnimation->initialSkin = SkinName(DataAsset::Instance().LInsect.at(recordIndex));
    skeletonAnimation->SetSkin(skeletonAnimation->initialSkin);
}

// The reference points into the list, so it must not be kept across a wait during which the list
// may grow.
Insects::Record& InsectAI::Record() const { return DataAsset::Instance().LInsect.at(index); }

void InsectAI::Attach(int recordIndex) {
    index = recordIndex;
    Grid = GetNode().Parent()->Get<GridInit>();
    // The tree is only built here. For an egg it stays unstarted until EggBorn calls StartLife.
    behaviorTree.emplace(this, blackboard, CreateBehaviourTree());
}

void InsectAI::StandOn(Cell cell) {
    orginPoint = cell;
    GetNode().SetPosition(Grid->GetWoldPoint1(cell));
}

void InsectAI::SetOwnCellFree(bool free) { Grid->UpdateGrid(orginPoint, free); }

void InsectAI::ShowBubble(int tool) {
    Node& bubble = GetNode().Child(kBubble);
    bubble.At("body/icon").Get<Image>().sprite = VnResources::Load<Sprite>(ToolPicturePath(tool));
    bubble.SetActive(true);
}

void InsectAI::HideBubble() { GetNode().Child(kBubble).SetActive(false); }

void InsectAI::HideHand() { GetNode().Child(kHand).SetActive(false); }

void InsectAI::onBorn(int recordIndex) {
    Attach(recordIndex);
    SitAsEgg(Grid->GetOrginPoint());
}

void InsectAI::EggInit(int recordIndex) {
    Attach(recordIndex);
    // An egg that was saved before it was ever placed has no cell of its own.
    const Cell saved{Record().x, Record().y};
    // The free list also rejects a saved cell that another egg or insect has claimed by now. After
    // a fresh draw the cell has already left the pool, and GetPoint changes nothing.
    const Cell cell = std::ranges::count(Grid->FreeTargets(), saved) > 0 ? saved : Grid->GetOrginPoint();
    Grid->GetPoint(cell);
    SitAsEgg(cell);
}

void InsectAI::SitAsEgg(Cell cell) {
    // StandOn comes first because SetOwnCellFree closes whatever cell orginPoint holds.
    StandOn(cell);
    SetOwnCellFree(false);
    Record().x = cell.x;
    Record().y = cell.y;
    skeletonAnimation->Loop(EggAnimation(kNoNeed));
    if (Record().time < kFullProgress) IEnumeratorTool::StartCoroutine(this, EggMission());
    GetNode().Child(kHand).SetActive(index == 0);
}

// The record is read anew at every step: time away shortens its countdown, and a new egg may move the list.
Routine InsectAI::EggMission() {
    // The countdown lives in the record, so an egg saved with 40 seconds left goes on from 40 when
    // it is loaded.
    while (Record().rate > 0) {
        Record().rate -= 1;
        co_await Seconds(1);
    }
    // Nothing waits from here on, so this reference stays valid to the end of the routine.
    int& need = Record().eggstate;
    // A need that is already recorded is kept, so loading again does not draw another. A new one
    // is a tool from 1 to kToolCount.
    if (need == kNoNeed) need = Random().Int(1, kToolCount + 1);
    skeletonAnimation->Loop(EggAnimation(need));
    ShowBubble(need);
}

void InsectAI::EggResume() {
    HideBubble();
    skeletonAnimation->Loop(EggAnimation(kNoNeed));
    if (Record().time >= kFullProgress) return;
    // The rate has run down to 0 by now, and without a new one EggMission would skip its
    // countdown. The recorded need is not cleared here: if it is still set when the countdown
    // ends, EggMission shows the same one again.
    Record().rate = kSecondsBetweenNeeds;
    IEnumeratorTool::StartCoroutine(this, EggMission());
}

}  // namespace Game
