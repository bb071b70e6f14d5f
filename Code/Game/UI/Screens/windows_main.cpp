#include "Game/UI/Screens/windows_main.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Framework/ScreenViews/ScreenViewManager.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/AppSettings.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/SaveReport.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/GuideManager.h"
#include "Game/UI/Travel/Trip/TripClock.h"
#include "Game/World/Airship/ShipController.h"
#include "Game/World/Buildings/Buildings.h"
#include "Game/World/Buildings/ScenesController.h"
#include "Game/World/Rewards/Visitors.h"
#include "Game/World/Shared/Story.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {

using namespace Framework;

namespace {

constexpr float kCurtainSeconds = 0.5f, kShortcutSeconds = 0.1f, kFlightSeconds = 2;
constexpr Vec3 kRestingPlace{0, 1, -10};

Node& Curtain() { return SceneRoot().At("loading"); }

}  // namespace

void windows_main::RegisterActions() { On(Msg_start, &windows_main::FirstStart); }

void windows_main::Open() {
    AWindow::Open();
    GameManager& game = GameManager::Inst();
    oj = WorldRoot();
    oj->Child(WorldPart::kFirstIsland).SetActive(true);
    game.SetIsland(*oj);
    for (int i = 0; i < UnlockedCount(); ++i) game.Building(i).InitScene();
    if (UnlockedCount() > 0) StartCreature(WorldPart::kBee);
    game.RestoreInsects();
    ShipController::InScene().Init();
    // The event goes on from where the world's catch-up left it, and not only once the game is shown, or the seconds
    // of the loading would count neither as play nor as time away.
    Service<TripClock>().Resume();
    Curtain().Get<Animator>().SetTrigger("enter");
    IEnumeratorTool::StartCoroutine(this, LoadGame());
}

Routine windows_main::LoadGame() {
    co_await Seconds(kCurtainSeconds);
    Curtain().SetActive(false);
    if (DataAsset::Instance().Sguide == DataAsset::GuideState::begin) {
        // The HUD, which would tell of a mended or lost save, opens only after the intro: the captain says it first.
        CardsData::Instance();
        if (SaveReport& report = LoadedSaves(); report.repaired || report.restarted || report.wentBack) {
            ShowStoryLine(report.restarted  ? StoryLine::kSaveLost
                          : report.wentBack ? StoryLine::kSaveWentBack
                                            : StoryLine::kSaveMended);
            report = {};
        }
        ShowStoryLine(StoryLine::kIntroBegins);
    } else {
        logo->Get<ClipPlayer>().Play();
        FlyIn();
    }
    Log("windowsGame begin loading");
    UIManager::Inst().LoadWindow(Win_Game);
    Log("windowsGame end loading");
}

Routine windows_main::LoadingComplete() {
    co_await Seconds(kShortcutSeconds);
    FlyIn();
}

void windows_main::FlyIn() {
    GameManager::Inst().CameraMotion(kRestingPlace, kFlightSeconds, this, [this] { StartGame(); });
}

void windows_main::StartGame() {
    AnalysicManager::Inst().Event_Ca(AppSettings::Instance().tokens.gameStart);
    GuideManager::Inst().SetGuid(oj->Child(WorldPart::kFirstIsland));
    GuideManager::Inst().onStart();
    // The camera starts out locked. This comes before the HUD opens, which may bring up a popup that locks it again.
    GameManager::Inst().SetonCameraMove();
    ScreenViewManager::Inst().MainLayer->BeginNavTo(ScreenViewEnum::Game);
}

}  // namespace Game
