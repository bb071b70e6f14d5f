#include "Game/Managers/GuideManager.h"

#include <algorithm>
#include <array>

#include "Engine/Scene/Node.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/GameManager.h"
#include "Game/UI/Screens/UIText.h"
#include "Game/World/Buildings/BuildingParts.h"
#include "Game/World/Rewards/Visitors.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {
namespace {

using namespace Engine;
using namespace Framework;
using Step = DataAsset::GuideState;

constexpr std::array kStepNames{"begin", "step1", "step2", "step3", "step4", "step5",
                                "step6", "step7", "step8", "step9", "end"};

constexpr ChildPath kBubble{0, 2};      // from the building
constexpr ChildPath kBubbleText{1, 0};  // from the bubble

constexpr CoinType kCoinsToRecruit{200, 0};
constexpr CoinType kCoinsToFinish{1, 1};
constexpr float kPollSeconds = 0.2f;
constexpr float kOverviewDepth = 1, kOverviewSeconds = 1;
constexpr float kFirstHeartPatience = 30;

Step& SavedStep() { return DataAsset::Instance().Sguide; }

Node& FirstBuilding() { return WorldRoot().Child(WorldPart::kBuildings).Child(0); }

bool HasCoins(CoinType amount) { return GameManager::Greaterthan(DataAsset::Instance().Coin, amount); }

// Where the bubble speaks: the first building, from close enough to read it.
Vec3 OverFirstBuilding() {
    const Vec3 building = FirstBuilding().Position();
    return {building.x, building.y, kOverviewDepth};
}

// A step that lives in an open window, or on a heart that is gone, resumes at one that can be played.
Step StepToResume() {
    const DataAsset& data = DataAsset::Instance();
    const Step saved = data.Sguide;
    if (saved == Step::begin && !data.LScenes.empty()) return Step::step1;
    if (saved >= Step::step3 && saved <= Step::step5) return data.LToyman.empty() ? Step::step3 : Step::step7;
    if (saved == Step::step6 || saved == Step::step8) return Step::step7;
    return saved;
}

}  // namespace

void GuideManager::Init() {
    if (SavedStep() == Step::end) return;
    fsm.emplace();
    for (const char* name : kStepNames) fsm->AddState(name);
    const auto add = [this](const std::string& from, const std::string& to, void (GuideManager::*callback)()) {
        fsm->AddTranslation(from, from + "To" + to, to, [this, callback](const FSM::Param&) { (this->*callback)(); });
    };
    add("begin", "step1", &GuideManager::beginTostep1);
    add("step1", "step2", &GuideManager::step1Tostep2);
    add("step2", "step3", &GuideManager::step2Tostep3);
    add("step3", "step4", &GuideManager::step3Tostep4);
    add("step4", "step3", &GuideManager::step4Tostep3);
    add("step4", "step5", &GuideManager::step4Tostep5);
    add("step5", "step4", &GuideManager::step5Tostep4);
    add("step5", "step6", &GuideManager::step5Tostep6);
    add("step6", "step7", &GuideManager::step6Tostep7);
    add("step7", "step8", &GuideManager::step7Tostep8);
    add("step8", "step7", &GuideManager::step8Tostep7);
    add("step8", "step9", &GuideManager::step8Tostep9);
    add("step9", "end", &GuideManager::step9Toend);
}

void GuideManager::SetGuid(Node& firstIsland) {
    island = firstIsland;
    guid = FirstBuilding().Child(kBubble);
    guid1 = SceneRoot().At("UIRoot/Top/guid");
}

void GuideManager::onStart() {
    if (!fsm) {
        Send(Win_Game, Msg_SceneShow);
        Send(Win_Game, Msg_PopShow);
        return;
    }
    SavedStep() = StepToResume();
    InitGuide();
    fsm->Start(kStepNames.at(static_cast<std::size_t>(SavedStep())));
}

void GuideManager::ChangeFSMState(const std::string& name, const FSM::Param& param) {
    if (fsm) fsm->HandleEvent(name, param);
}

void GuideManager::ShowGoal() {
    if (!IsAt("step9") || HasCoins(kCoinsToFinish)) return;
    SayGoal();
    GameManager::Inst().CameraMotion(OverFirstBuilding(), kOverviewSeconds, this, {});
}

void GuideManager::InitGuide() {
    // A resumed step is played at the first building, as it was before, where the bubble can be read. In the last
    // step the ladybird, which flies in at every start until it has been tapped, leads the camera to itself.
    if (SavedStep() != Step::begin && SavedStep() != Step::step9) {
        GameManager::Inst().CameraMotion(OverFirstBuilding(), kOverviewSeconds, this, {});
    }
    switch (SavedStep()) {
        case Step::begin:
            GameManager::Inst().CameraMotion(OverFirstBuilding(), kOverviewSeconds, this, [this] { SetBeginState(); });
            break;
        case Step::step1:
            SetBubbleText("Stu02");
            guid->SetActive(true);
            break;
        case Step::step2: Hold(Step2()); break;
        case Step::step3:
            Send(Win_Game, Msg_PopShow);
            AskToSaveUp();
            ShowHint(Hint::kWorker, false);
            Hold(Coin());
            break;
        case Step::step7:
            Send(Win_Game, Msg_SceneShow);
            Send(Win_Game, Msg_PopShow);
            ShowHint(Hint::kWorker, false);
            ShowHint(Hint::kBuildings, true);
            guid1->SetActive(true);
            break;
        case Step::step9:
            Send(Win_Game, Msg_SceneShow);
            Send(Win_Game, Msg_PopShow);
            SayGoal();
            Hold(Setp9());
            break;
        default: break;
    }
}

void GuideManager::SetBeginState() {
    // A quick player has bought the building before the camera arrives.
    if (SavedStep() != Step::begin) return;
    SetBubbleText("Stu01");
    guid->SetActive(true);
}

void GuideManager::beginTostep1() {
    SetBubbleText("Stu02");
    SavedStep() = Step::step1;
    guid->SetActive(false);
    IEnumeratorTool::StartCoroutine(this, Setp1());
}

void GuideManager::step1Tostep2() {
    guid->SetActive(false);
    SavedStep() = Step::step2;
    IEnumeratorTool::StartCoroutine(this, Step2());
}

void GuideManager::step2Tostep3() {
    AskToSaveUp();
    guid1->SetActive(false);
    Hold(Coin());
    SavedStep() = Step::step3;
}

void GuideManager::step3Tostep4() {
    ShowHint(Hint::kWorker, false);
    ShowHint(Hint::kPeople, true);
    guid->SetActive(false);
    guid1->SetActive(true);
    SavedStep() = Step::step4;
    Send(Win_Game, Msg_PopShow);
}

void GuideManager::step4Tostep3() {
    AskToSaveUp();
    guid1->SetActive(false);
    SavedStep() = Step::step3;
}

void GuideManager::step4Tostep5() {
    ShowHint(Hint::kPeople, false);
    SavedStep() = Step::step5;
}

void GuideManager::step5Tostep4() {
    ShowHint(Hint::kPeople, true);
    SavedStep() = Step::step4;
}

void GuideManager::step5Tostep6() {
    guid1->SetActive(false);
    StopHeld();
    SavedStep() = Step::step7;
    IEnumeratorTool::StartCoroutine(this, Step6());
}

void GuideManager::step6Tostep7() {
    ShowHint(Hint::kPeople, false);
    ShowHint(Hint::kBuildings, true);
    guid1->SetActive(true);
    Send(Win_Game, Msg_SceneShow);
}

void GuideManager::step7Tostep8() {
    guid1->SetActive(false);
    IEnumeratorTool::StartCoroutine(this, Step8());
}

void GuideManager::step8Tostep7() { guid1->SetActive(true); }

void GuideManager::step8Tostep9() {
    guid1->SetActive(false);
    SayGoal();
    Send(Win_Game, Msg_StorageShow);
    SavedStep() = Step::step9;
    Hold(Setp9());
}

void GuideManager::step9Toend() {
    guid->SetActive(false);
    Send(Win_Game, Msg_FuncionShow);
    ShowHint(Hint::kWorker, false);
    ShowHint(Hint::kBuildings, false);
    ShowHint(Hint::kFarewell, true);
    guid1->SetActive(true);
    StartCreature(WorldPart::kBee);
    SavedStep() = Step::end;
    StopHeld();
    IEnumeratorTool::StartCoroutine(this, End());
}

Routine GuideManager::Setp1() {
    co_await Seconds(1.5f);
    if (SavedStep() == Step::step1) guid->SetActive(true);
}

Routine GuideManager::Step2() {
    co_await Seconds(3);
    if (SavedStep() == Step::step2) guid1->SetActive(true);
}

Routine GuideManager::Coin() {
    // Someone may be recruited in a window that was opened a step early. The steps up to there are then done.
    while (DataAsset::Instance().LToyman.empty()) {
        ChangeFSMState(HasCoins(kCoinsToRecruit) ? "step3Tostep4" : "step4Tostep3");
        co_await Seconds(kPollSeconds);
    }
    for (const char* transition : {"step3Tostep4", "step4Tostep5", "step5Tostep6"}) ChangeFSMState(transition);
}

// The first heart only counts while its hint shows, which a visit to a building can prevent.
Routine GuideManager::Step6() {
    co_await Seconds(kFirstHeartPatience);
    ChangeFSMState("step6Tostep7");
}

// Changing the language reveals the buildings list early, so the star may have been bought already.
Routine GuideManager::Step8() {
    const auto hasStar = [](const DataAsset::Scenes& building) { return building.s_level > 0; };
    if (std::ranges::any_of(DataAsset::Instance().LScenes, hasStar)) ChangeFSMState("step8Tostep9");
    co_return;
}

Routine GuideManager::Setp9() {
    while (!HasCoins(kCoinsToFinish)) co_await Seconds(kPollSeconds);
    ChangeFSMState("step9Toend");
}

Routine GuideManager::End() {
    co_await Seconds(3);
    guid1->SetActive(false);
}

void GuideManager::AskToSaveUp() {
    SetBubbleText("Stu04");
    guid->SetActive(true);
    // From here on the building shows this hand whenever it waits for a tap.
    FirstBuilding().Child(BuildingPart::kCoinHint).SetActive(FirstBuilding().Child(BuildingPart::kCoinButton).Active());
}

// The bubble stays over the first building for the rest of the tutorial.
void GuideManager::SayGoal() {
    SetBubbleText("Guide.Goal");
    guid->SetActive(true);
}

void GuideManager::SetBubbleText(const std::string& key) { guid->Child(kBubbleText).Get<UIText>().SetKey(key); }

void GuideManager::ShowHint(Hint hint, bool shown) { guid1->Child(static_cast<int>(hint)).SetActive(shown); }

void GuideManager::Hold(Routine routine) {
    StopHeld();
    id = IEnumeratorTool::StartCoroutine(this, std::move(routine));
}

void GuideManager::StopHeld() {
    if (id) IEnumeratorTool::StopCoroutine(*id);
    id.reset();
}

}  // namespace Game
