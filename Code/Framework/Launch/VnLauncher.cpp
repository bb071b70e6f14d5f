/*
 * Brings the program up in a chain that begins when the scene starts this behaviour. After a short
 * wait it runs the start hook, then chooses the art and database folders from the `Config` on the
 * same node, and passes through version check, resources and database by callbacks until the
 * managers are made and started. Meanwhile the frame methods already forward to the start hook and
 * to the optional hooks. The tables of `Program` have to be filled before the wait ends.
 */
#include "Framework/Launch/VnLauncher.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Node.h"
#include "Framework/Database/SqliteLoder.h"
#include "Framework/Launch/ILTypeHelper.h"
#include "Framework/Launch/Program.h"
#include "Framework/Resources/AssetHelper.h"
#include "Framework/Resources/VnResources.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/Tools/Strings.h"
#include "Framework/Tools/VnApplication.h"
#include "Framework/Tools/VnDebug.h"

namespace Framework {
namespace {

// The time that the server's configuration has to arrive in.
constexpr float kLaunchDelay = 0.1f;

struct CurrentLauncher {
    Handle<VnLauncher> launcher;
};

struct Roots {
    std::string art, database;
};

// Maps the art root to a folder for the art and one for the database; `SQLRoot` is not consulted.
// With `StreamingAsset` and a `CustomArtRoot` of "D:/art", the art comes from there and the
// database still from the package.
Roots ChooseRoots(const Config& config) {
    const std::string& package = VnApplication::PackagePath();
    const std::string& persistent = VnApplication::PersistentPath();
    switch (config.ArtRoot) {
        case AssetLoadPath::Editor:
            // In the editor the art folder stays empty, which `Launch` reports as a failure once
            // the version check is done.
            return VnApplication::IsEditor() ? Roots{"", package} : Roots{persistent, persistent};
        case AssetLoadPath::Persistent: return {persistent, persistent};
        case AssetLoadPath::StreamingAsset:
            return {config.CustomArtRoot.empty() ? package : config.CustomArtRoot, package};
    }
    return {};
}

}  // namespace

VnLauncher* VnLauncher::Inst() { return Service<CurrentLauncher>().launcher.Get(); }

VnLauncher::Hooks& VnLauncher::GetHooks() { return Service<Hooks>(); }

void VnLauncher::Start() {
    Service<CurrentLauncher>().launcher = this;
    GetNode().Add<IEnumeratorTool>();
    config_ = GetNode().Get<Config>();
    StartRoutine(this, Loading());
}

// `mainStart` is null until the launch delay is over, so in the first frames only the optional
// hook can run.
void VnLauncher::Update() {
    if (mainStart) mainStart->Update();
    if (GetHooks().OnUpdate) GetHooks().OnUpdate();
}

void VnLauncher::LateUpdate() {
    if (mainStart) mainStart->LateUpdate();
    if (GetHooks().OnLateUpdate) GetHooks().OnLateUpdate();
}

Routine VnLauncher::Loading() {
    // The configuration is read only after this wait, so what the server changes later no longer
    // affects the choice of hooks and folders.
    co_await Seconds(kLaunchDelay);
    LaunchLocal();
    Launch();
}

void VnLauncher::LaunchLocal() {
    StartHook(GameStartAtrribute::kAlways);
    for (const std::type_index& widget : Service<Program>().Widgets)
        ILTypeHelper::UIComponentTypes().insert_or_assign(FullNameOf(widget), widget);
    // The first hook has already been started when the editor's hook takes its place.
    if (config_->CodeRoot == AssetLoadPath::Editor) StartHook(GameStartAtrribute::kEditorCode);
}

// Takes the first listed class with this index that really is an `IGameStart`; one that is not
// gives null and the search goes on. Without a match the present hook stays.
void VnLauncher::StartHook(int index) {
    for (const ClassType& type : Service<Program>().Classes) {
        const auto* attribute = dynamic_cast<const GameStartAtrribute*>(type.Attribute.get());
        if (!attribute || attribute->Index != index) continue;
        if (auto hook = type.Make<IGameStart>()) {
            // The assignment destroys the former hook before the new one's `Start` runs.
            mainStart = std::move(hook);
            mainStart->Start();
            return;
        }
    }
}

void VnLauncher::Launch() {
    const Roots roots = ChooseRoots(*config_);
    const int artRoot = static_cast<int>(config_->ArtRoot);
    // This runs at the end of the chain, perhaps after the launcher is gone, so it holds a handle
    // and tests it before use.
    const Action startManagers = [self = Handle(this)] {
        const std::string fault = GetHooks().CheckDatabase ? GetHooks().CheckDatabase() : "";
        if (!fault.empty()) {
            Runtime::Current().Fail("The database Local.db is damaged: " + fault);
        } else if (self) {
            self->initMgr();
        }
    };
    AssetHelper::CheckAssetPackageVersion(VnApplication::CurrentPlatform(), [=] {
        if (roots.art.empty()) Runtime::Current().Fail(fmt::format("ArtRoot {} gives no art folder", artRoot));
        VnResources::Load(roots.art, [=] { SqliteLoder::Load(roots.database, startManagers); });
    });
    // This does not wait for the callbacks above, so the hook cannot count on started managers.
    if (GetHooks().OnVnFrameLaunch) GetHooks().OnVnFrameLaunch();
}

// Works in separate passes. Each manager has been offered all the classes before the first `Init`,
// so `Init` can use a full registry, and all have been through `Init` before the first `Start`, so
// `Start` can rely on the other managers.
void VnLauncher::initMgr() {
    const Program& program = Service<Program>();
    std::vector<IMgr*> managers;
    for (const Program::Instance instance : program.Managers) {
        IMgr& manager = instance();
        VnDebug::Log("加载管理器-" + FullNameOf(typeid(manager)), "green");
        managers.push_back(&manager);
    }
    for (const ClassType& type : program.Classes)
        for (IMgr* manager : managers) manager->CheckType(type);
    for (IMgr* manager : managers) {
        manager->Init();
        Log("{}", NameOf(typeid(*manager)));
    }
    for (IMgr* manager : managers) manager->Start();
    // Set last, so `ManagersStarted` still gives false while the managers' `Start` methods run.
    managersStarted_ = true;
    VnDebug::Log("管理器开始工作!");
}

}  // namespace Framework
