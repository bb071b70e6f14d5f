/*
 * Fills the runtime's tables and then starts the game from them. Register ties managers, windows,
 * screen views and behaviours to the ids, prefab paths and names by which they are looked up, and
 * loads no scene. Start calls it first, then sets the hooks for the database check and for
 * failure, checks the bundles and loads the main scene. The order matters: the scene's templates
 * name behaviours, and the checks that can fail come after the hook that saves.
 */
#include "Game/Registration.h"

#include "Engine/Animation/Rig.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Scene/Behaviours.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Framework/Launch/Program.h"
#include "Framework/Launch/VnLauncher.h"
#include "Framework/ScreenViews/IScreenView.h"
#include "Framework/Tools/VnDebug.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Rows.h"
#include "Game/Data/SaveReport.h"
#include "Game/Data/Storage.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/FBManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/GuideManager.h"
#include "Game/Managers/LangManager.h"
#include "Game/Managers/Loading.h"
#include "Game/Managers/LocalGameStart.h"
#include "Game/UI/Collection/Billboard/subwindow_billboard.h"
#include "Game/UI/Collection/Insects/subwindow_insect.h"
#include "Game/UI/Collection/Piggy/subwindow_piggy.h"
#include "Game/UI/Collection/Storage/subwindow_storage.h"
#include "Game/UI/Collection/Store/subwindow_store.h"
#include "Game/UI/Screens/Buildings/WorkerBtn.h"
#include "Game/UI/Screens/Buildings/subwindows_unlock.h"
#include "Game/UI/Screens/FingerCtrl.h"
#include "Game/UI/Screens/Hud/PressdBtn.h"
#include "Game/UI/Screens/Hud/windows_game.h"
#include "Game/UI/Screens/Rewards/subwindow_AD.h"
#include "Game/UI/Screens/Rewards/subwindow_offline.h"
#include "Game/UI/Screens/Rewards/subwindow_speedup.h"
#include "Game/UI/Screens/Rewards/subwindows_reward.h"
#include "Game/UI/Screens/ScreenViews.h"
#include "Game/UI/Screens/Settings/subwindow_set.h"
#include "Game/UI/Screens/Story/GuidePointer.h"
#include "Game/UI/Screens/Story/subwindow_confirm.h"
#include "Game/UI/Screens/Story/windows_guid.h"
#include "Game/UI/Screens/UIText.h"
#include "Game/UI/Screens/windows_main.h"
#include "Game/UI/Travel/Airship/ScrollPageTool.h"
#include "Game/UI/Travel/Airship/subwindow_ship.h"
#include "Game/UI/Travel/Commission/subwindow_tinyman.h"
#include "Game/World/Airship/ShipController.h"
#include "Game/World/Buildings/ScenesController.h"
#include "Game/World/Camera/CameraFeet.h"
#include "Game/World/Camera/CameraFliter.h"
#include "Game/World/Camera/CameraMove.h"
#include "Game/World/GridInit.h"
#include "Game/World/Insects/InsectAI.h"
#include "Game/World/IslandController.h"
#include "Game/World/Landmarks/BagController.h"
#include "Game/World/Landmarks/BillboardController.h"
#include "Game/World/Landmarks/CanTest.h"
#include "Game/World/Landmarks/PortalController.h"
#include "Game/World/People/ManController.h"
#include "Game/World/People/TinyManAI.h"
#include "Game/World/Piggy/CoinController.h"
#include "Game/World/Piggy/piggyController.h"
#include "Game/World/Rewards/AwardController.h"
#include "Game/World/Rewards/SpeedUpController.h"
#include "Game/World/Room/RoomCamera.h"
#include "Game/World/Room/RoomController.h"
#include "Game/World/Shared/WorldLabels.h"

namespace Game {
namespace {

using namespace Framework;

// In the order in which they are initialised and started, which is alphabetical. The framework's follow.
void AddManagers(Program& program) {
    // The order decides who may rely on whom. LangManager comes last of these, so a manager before
    // it that asks for a text during its own start depends on GetText loading the language by
    // itself.
    program.AddManager<AnalysicManager>();
    program.AddManager<AudioManager>();
    program.AddManager<FBManager>();
    program.AddManager<GameManager>();
    program.AddManager<GuideManager>();
    program.AddManager<LangManager>();
}

// In the order of their ids.
void AddWindows(Program& program) {
    // An entry joins a window class, the id that other code uses for it, and the prefab it is
    // built from. The three names can differ, so search by id: Win_Bag is subwindow_storage, built
    // from BagWindow.
    program.Add(Window<windows_main>(Win_Main, "UIPrefab/MainLoading"));
    program.Add(Window<windows_game>(Win_Game, "UIPrefab/MainGameUI"));
    program.Add(Window<windows_guid>(Win_Guid, "UIPrefab/startchat"));
    program.Add(Window<subwindow_insect>(Win_Insect, "UIPrefab/InsectWindow"));
    program.Add(Window<subwindow_ship>(Win_Ship, "UIPrefab/ShipWindow"));
    program.Add(Window<subwindows_reward>(Win_Reward, "UIPrefab/RewardWindow"));
    program.Add(Window<subwindow_AD>(Win_AD, "UIPrefab/DiaWindow"));
    program.Add(Window<subwindow_set>(Win_Set, "UIPrefab/SettingWindow"));
    program.Add(Window<subwindow_offline>(Win_Offline, "UIPrefab/OffLineWindow"));
    program.Add(Window<subwindow_speedup>(Win_Speedup, "UIPrefab/SpeedWindow"));
    program.Add(Window<subwindow_store>(Win_Shop, "UIPrefab/StoreWindow"));
    program.Add(Window<subwindows_unlock>(Win_Unlock, "UIPrefab/UnlockWindow"));
    program.Add(Window<subwindow_billboard>(Win_billboard, "UIPrefab/BillboardWindow"));
    program.Add(Window<subwindow_piggy>(Win_Piggy, "UIPrefab/PiggyWindow"));
    program.Add(Window<subwindow_storage>(Win_Bag, "UIPrefab/BagWindow"));
    program.Add(Window<subwindow_tinyman>(Win_TinyMan, "UIPrefab/TinyManWindow"));
    program.Add(Window<subwindow_confirm>(Win_Confirm, "UIPrefab/Confirmwindow"));
}

// In the order of their ids.
void AddScreenViews(Program& program) {
    // Screen views are keyed by ScreenViewEnum and not by the Win_ ids, so ScreenViewEnum::Main
    // and Win_Main are separate entries.
    program.Add(ScreenView<ScreenView_Main>(ScreenViewEnum::Main));
    program.Add(ScreenView<ScreenView_Game>(ScreenViewEnum::Game));
}

// By the names that templates use, in alphabetical order.
void AddBehaviours(Behaviours& behaviours) {
    // The string is what a template holds, the type is what the code calls the class. A class can
    // be renamed without touching a template, but a changed string no longer matches the templates
    // that hold the old one.
    behaviours.Add<AwardController>("AwardController");
    behaviours.Add<BagController>("BagController");
    behaviours.Add<BillboardController>("BillboardController");
    behaviours.Add<CameraFeet>("CameraFeet");
    behaviours.Add<CameraFliter>("CameraFliter");
    behaviours.Add<CameraMove>("CameraMove");
    behaviours.Add<CanTest>("CanTest");
    behaviours.Add<CoinController>("CoinController");
    behaviours.Add<FingerCtrl>("FingerCtrl");
    behaviours.Add<GridInit>("GridInit");
    behaviours.Add<GuidePointer>("GuidePointer");
    behaviours.Add<InsectAI>("InsectAI");
    behaviours.Add<IslandController>("IslandController");
    behaviours.Add<LabelKeeper>("LabelKeeper");
    behaviours.Add<Loading>("Loading");
    behaviours.Add<ManController>("ManController");
    // The only entry whose name is not spelled like its class: the templates use a capital P.
    behaviours.Add<piggyController>("PiggyController");
    behaviours.Add<PortalController>("PortalController");
    behaviours.Add<PressdBtn>("PressdBtn");
    behaviours.Add<RoomCamera>("RoomCamera");
    behaviours.Add<RoomController>("RoomController");
    behaviours.Add<RoomDragArea>("RoomDragArea");
    behaviours.Add<ScenesController>("ScenesController");
    behaviours.Add<ScrollPageTool>("ScrollPageTool");
    behaviours.Add<ShipController>("ShipController");
    behaviours.Add<SpeedUpController>("SpeedUpController");
    behaviours.Add<TinyManAI>("TinyManAI");
    behaviours.Add<UIText>("UIText");
    behaviours.Add<WorkerBtn>("WorkerBtn");
    behaviours.Add<WorldLabel>("WorldLabel");
}

}  // namespace

// Only fills tables, so it can run without a scene being loaded. Another runtime needs its own
// call, since the tables belong to the current one.
void Register() {
    Program& program = Service<Program>();
    // The game's managers go in before the framework's, because the order of adding is the order
    // of initialising.
    AddManagers(program);
    RegisterFramework(program);
    // The manager is looked up at each call and not captured, so the hook can be set before
    // LangManager is initialised.
    program.GetText = [](const std::string& key) { return LangManager::Inst().GetText(key); };
    program.Add(Class<LocalGameStart>(GameStartAtrribute(GameStartAtrribute::kAlways)));
    AddWindows(program);
    AddScreenViews(program);
    AddBehaviours(Service<Behaviours>());
}

void Start(StartOptions options) {
    // Done first, so that the option covers registration as well as the scene.
    if (options.log) VnDebug::KeepOpen();
    Register();
    VnLauncher::GetHooks().CheckDatabase = Data::CheckTables;
    // A run that cannot go on saves as a quit would, unless its saves are not its own to write.
    Runtime::Current().beforeFailing = [] {
        // One that fails while the world is built from the progress has not read the cards yet, which a quit would.
        if (Live<DataAsset>::Loaded() && SavesMayBeWritten()) CardsData::Instance();
        // The two conditions are separate: the one above decides whether the cards are read, this
        // one whether the quit is announced. The cards must come first, as the quit is what gets
        // the saves written.
        if (SavesCanBeKept()) Service<Scene>().NotifyQuit();
    };
    // The game relies on every asset of its own, so it does not begin with a part of them.
    if (const std::string bundle = Resources::FindDamagedBundle(); !bundle.empty()) {
        // FindDamagedBundle answers with a name, and an empty one means that no bundle is at
        // fault. The reason goes to the log as well as to Fail, and returning here leaves the
        // scene unloaded.
        const std::string why = "The bundle " + bundle + " is missing or damaged";
        LogError("{}", why);
        return Runtime::Current().Fail(why);
    }
    // The template is only data until Load below is given it. Without one the run fails with a
    // message that names the package folder.
    const auto scene = Resources::Load<Template>("Scenes/Main");
    if (!scene) {
        Runtime::Current().Fail("There is no scene in the package " + GetPlatform().packageFolder);
        return;
    }
    // The tables and hooks are in place by now, which the load needs: the scene's template refers
    // to behaviours by their registered names.
    Service<Scene>().Load(*scene);
    // The windows' templates and the rigs of what they show take long to decode, so they are made ready while the game
    // starts.
    Bundle::DecodeAhead({{Template::kExtension, Template::Parse}, {Rig::kExtension, Rig::Parse}});
}

}  // namespace Game
