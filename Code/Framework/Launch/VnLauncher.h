// Starts the system: the start hook, then the manifest, the database and the managers, each step from the completion of
// the one before. It shares its node with a `Config`.
#pragma once

#include <memory>

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Behaviour.h"
#include "Framework/Launch/Config.h"
#include "Framework/Launch/IGameStart.h"

namespace Framework {

class VnLauncher : public Behaviour {
public:
    static constexpr const char* Version = "1.0.1";

    // Each runs only when it is set.
    struct Hooks {
        Action OnUpdate;  // after the start hook's own
        Action OnLateUpdate;
        Action OnVnFrameLaunch;  // once the chain is under way
        Action OnStart;          // reserved: the launcher does not run it
        // The fault of the tables just opened, or empty. A fault fails the run before any manager starts.
        std::function<std::string()> CheckDatabase;
    };

    static VnLauncher* Inst();  // null until the scene has started
    static Hooks& GetHooks();

    bool ManagersStarted() const { return managersStarted_; }

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    Routine Loading();
    void LaunchLocal();
    void StartHook(int index);
    void Launch();
    void initMgr();

    Handle<Config> config_;
    std::unique_ptr<IGameStart> mainStart;
    bool managersStarted_ = false;
};

}  // namespace Framework
