// The tree of all nodes, and the calls that each frame makes on their behaviours: `Service<Scene>()`.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Scene/Node.h"

namespace Engine {

class Template;

class Scene {
public:
    Scene();

    // The nameless node above the scene's top-level nodes.
    Node& Root() { return root_; }
    // Replaces the top-level nodes with the children of a scene file's root.
    void Load(const Template& scene);
    void Clear();

    // Ends an object now and frees it at the end of the frame.
    void Retire(std::unique_ptr<Object> object);

    void StartBehaviours();
    void Update();
    void LateUpdate();
    void NotifyFocus(bool focused);
    void NotifyQuit();
    void FreeRetired();

private:
    friend class Behaviour;
    void Schedule(Behaviour& behaviour);
    // A behaviour no longer runs.
    void Stopped(Behaviour& behaviour);
    // A behaviour has started, stopped, or rests or no longer does.
    void Refresh(Behaviour& behaviour);
    std::vector<Behaviour*> StartedInTreeOrder() const;

    // One that updates, with whether the frame passes over it beside it: it rests, has stopped or ended, or has yet
    // to start. The behaviour keeps that flag up to date, so that the frame touches the memory of only those that
    // update, and none at all once it has ended: its life says whether its memory may be read.
    struct Updating {
        Behaviour* behaviour;
        Life life;
        bool idle;
    };
    static bool Idle(const Behaviour& behaviour);

    Node root_;
    // Those that have yet to start, and those that may still have something to do in Update and in LateUpdate, each
    // in the order in which they began to run.
    std::vector<Handle<Behaviour>> starting_;
    std::vector<Updating> updating_;
    std::vector<Handle<Behaviour>> lateUpdating_;
    bool stale_ = false;  // updating_ may hold one that has ended, stopped or no longer updates
    std::vector<std::unique_ptr<Object>> retired_;
};

Node& SceneRoot();
// The first node that is active in the hierarchy and whose path is, or ends in, the given one: "World/Man", "night".
Node* FindActive(std::string_view path);

}  // namespace Engine
