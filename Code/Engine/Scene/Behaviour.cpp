/*
 * Works out from a behaviour's flags and its node whether it runs, and tells the scene and the
 * hooks when that changes.
 */
#include "Engine/Scene/Behaviour.h"

#include "Engine/Runtime.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

void Behaviour::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SyncRunning();
}

void Behaviour::Destroy() {
    if (!Alive()) return;
    SetEnabled(false);
    // OnDisable may have destroyed the node, which ends this behaviour too.
    if (Alive()) node_->Remove(*this);
}

void Behaviour::Wake() {
    if (awake_ || !Alive() || !node_->ActiveInHierarchy()) return;
    awake_ = true;
    Awake();
}

void Behaviour::Rested() { Service<Scene>().Refresh(*this); }

void Behaviour::SyncRunning() {
    const bool running = enabled_ && awake_ && Alive() && node_->ActiveInHierarchy();
    // Stored before the hooks, so that a nested call compares with the new state.
    if (std::exchange(running_, running) == running) return;
    if (running) {
        Service<Scene>().Schedule(*this);
        OnEnable();
    } else {
        Service<Scene>().Stopped(*this);
        OnDisable();
    }
}

}  // namespace Engine
