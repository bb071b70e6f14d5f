#include "Engine/Scene/Scene.h"

#include "Engine/Runtime.h"
#include "Engine/Scene/Template.h"

namespace Engine {
namespace {

Node* FindActiveUnder(const Node& node, std::string_view path) {
    if (!node.ActiveInHierarchy()) return nullptr;
    if (Node* found = node.Find(path); found && found->ActiveInHierarchy()) return found;
    for (const auto& child : node.Children()) {
        if (Node* found = FindActiveUnder(*child, path)) return found;
    }
    return nullptr;
}

void CollectRunning(const Node& node, std::vector<Behaviour*>& running) {
    if (!node.ActiveInHierarchy()) return;
    for (const auto& behaviour : node.GetBehaviours()) {
        if (behaviour->IsRunning()) running.push_back(behaviour.get());
    }
    for (const auto& child : node.Children()) CollectRunning(*child, running);
}

}  // namespace

Scene::Scene() { root_.activeInHierarchy_ = true; }

void Scene::Load(const Template& scene) {
    Clear();
    // The root is asleep while the scene is built, so that every node exists before the first behaviour wakes.
    root_.activeInHierarchy_ = false;
    scene.BuildInto(root_);
    root_.name.clear();
    root_.activeInHierarchy_ = true;
    std::vector<Behaviour*> behaviours;
    for (const auto& child : root_.children_) child->MarkActive(behaviours);
    Node::Settle(behaviours);
}

void Scene::Clear() {
    while (root_.ChildCount() > 0) root_.Child(root_.ChildCount() - 1).Destroy();
}

void Scene::Retire(std::unique_ptr<Object> object) {
    object->End();
    retired_.push_back(std::move(object));
}

void Scene::FreeRetired() {
    // A destructor may retire more.
    while (!retired_.empty()) std::exchange(retired_, {}).clear();
}

void Scene::Schedule(Behaviour& behaviour) {
    // One that stopped and runs again before the list was looked through keeps its place.
    Refresh(behaviour);
    if (!behaviour.started_) starting_.emplace_back(behaviour);
    if ((behaviour.updates_ || behaviour.lateUpdates_) && !std::exchange(behaviour.listed_, true)) {
        if (behaviour.updates_) {
            behaviour.updateSlot_ = updating_.size();
            updating_.push_back({&behaviour, behaviour.GetLife(), Idle(behaviour)});
        }
        if (behaviour.lateUpdates_) lateUpdating_.emplace_back(behaviour);
    }
}

// These loops go by index, because the hooks lengthen the lists.
void Scene::StartBehaviours() {
    for (size_t i = 0; i < starting_.size(); ++i) {
        Behaviour* behaviour = starting_[i].Get();
        if (behaviour && behaviour->running_ && !std::exchange(behaviour->started_, true)) {
            Refresh(*behaviour);
            behaviour->Start();
        }
    }
    starting_.clear();
}

void Scene::Update() {
    StartBehaviours();
    const Runtime& runtime = Runtime::Current();
    for (size_t i = 0; i < updating_.size() && runtime.Failure().empty(); ++i) {
        // One that has ended, stopped or no longer updates has also said so by Stopped or below.
        if (updating_[i].idle) continue;
        Behaviour* behaviour = updating_[i].behaviour;
        behaviour->Update();
        // Its memory lasts until the end of the frame.
        if (!behaviour->updates_) stale_ = true;
    }
}

bool Scene::Idle(const Behaviour& behaviour) {
    return behaviour.resting_ || !behaviour.running_ || !behaviour.started_ || !behaviour.Alive();
}

void Scene::Stopped(Behaviour& behaviour) {
    stale_ = true;
    Refresh(behaviour);
}

void Scene::Refresh(Behaviour& behaviour) {
    const size_t slot = behaviour.updateSlot_;
    if (slot < updating_.size() && updating_[slot].life == behaviour.GetLife()) updating_[slot].idle = Idle(behaviour);
}

// Few behaviours have anything to do after the others have updated, and most of those that do not have found so by the
// end of their first frame: the two lists are kept apart.
void Scene::LateUpdate() {
    StartBehaviours();
    for (size_t i = 0; i < lateUpdating_.size(); ++i) {
        Behaviour* behaviour = lateUpdating_[i].Get();
        if (behaviour && behaviour->lateUpdates_ && behaviour->running_ && behaviour->started_) behaviour->LateUpdate();
    }
    // One that no longer runs is listed again once it does.
    const auto drop = [](bool Behaviour::*does) {
        return [does](Behaviour* behaviour) {
            if (!behaviour) return true;
            behaviour->listed_ = behaviour->running_ && (behaviour->updates_ || behaviour->lateUpdates_);
            return !behaviour->running_ || !(behaviour->*does);
        };
    };
    // The list of those that update is long, and is looked through only when one of them may have left it.
    if (std::exchange(stale_, false)) {
        const auto leaves = drop(&Behaviour::updates_);
        size_t kept = 0;
        for (size_t i = 0; i < updating_.size(); ++i) {
            if (leaves(updating_[i].life.Alive() ? updating_[i].behaviour : nullptr)) continue;
            updating_[i].behaviour->updateSlot_ = kept;
            if (kept != i) updating_[kept] = std::move(updating_[i]);
            ++kept;
        }
        updating_.resize(kept);
    }
    const auto leavesLate = drop(&Behaviour::lateUpdates_);
    std::erase_if(lateUpdating_, [&](const Handle<Behaviour>& handle) { return leavesLate(handle.Get()); });
}

std::vector<Behaviour*> Scene::StartedInTreeOrder() const {
    std::vector<Behaviour*> behaviours;
    CollectRunning(root_, behaviours);
    std::erase_if(behaviours, [](const Behaviour* behaviour) { return !behaviour->started_; });
    return behaviours;
}

void Scene::NotifyFocus(bool focused) {
    for (Behaviour* behaviour : StartedInTreeOrder()) {
        if (behaviour->running_) behaviour->OnFocus(focused);
    }
}

void Scene::NotifyQuit() {
    for (Behaviour* behaviour : StartedInTreeOrder()) {
        if (behaviour->running_) behaviour->OnQuit();
    }
}

Node& SceneRoot() { return Service<Scene>().Root(); }
Node* FindActive(std::string_view path) { return FindActiveUnder(SceneRoot(), path); }

}  // namespace Engine
