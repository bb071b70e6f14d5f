// Something that a node does or shows. Its hooks are called while it is enabled and its node is active in the
// hierarchy.
#pragma once

#include <cstddef>
#include <utility>

#include "Engine/Core/Object.h"

namespace Engine {

class Node;
class Settings;

class Visual;

class Behaviour : public Object {
public:
    Node& GetNode() const { return *node_; }
    // Itself if it is one of the behaviours that the draw list looks for, which is quicker than asking its type.
    Visual* AsVisual() const { return visual_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const { return running_; }
    // Takes the behaviour off its node; it is freed at the end of the frame.
    void Destroy();

    // Reads its properties from a template, active or not, once the template's whole tree and all its behaviours exist.
    virtual void Load(Settings&) {}

protected:
    // Once, when its node is first active in the hierarchy.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before its first Update.
    virtual void Start() {}
    // The defaults take the behaviour off the frame's lists, so that an idle one costs nothing. Do not call them.
    virtual void Update() { updates_ = false; }
    virtual void LateUpdate() { lateUpdates_ = false; }
    virtual void OnDisable() {}
    // These two go through the scene in tree order, to behaviours that have started.
    virtual void OnFocus(bool) {}
    virtual void OnQuit() {}

    // Whether Update has, for now, nothing at all to do, which lets the frame pass over it without a call until it is
    // told otherwise. Its place in the order of updates stays.
    void Rest(bool resting) {
        if (std::exchange(resting_, resting) != resting) Rested();
    }

private:
    friend class Node;
    friend class Scene;
    friend class Visual;
    void Wake();
    void SyncRunning();
    void Rested();

    Node* node_ = nullptr;
    Visual* visual_ = nullptr;
    bool enabled_ = true, awake_ = false, running_ = false, started_ = false;
    bool updates_ = true, lateUpdates_ = true, listed_ = false, resting_ = false;
    size_t updateSlot_ = 0;  // where the scene's list of those that update last held it
};

}  // namespace Engine
