// A clip whose tracks have found their nodes. It moves them through their overlays, so it never fights with code that
// moves the same nodes.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Animation/Clip.h"

namespace Engine {

class Settings;

class NodeClip {
public:
    // A clip that does nothing.
    NodeClip() = default;
    // From a shared clip's name or a clip written in place. Faults are logged as those of the setting `key`.
    NodeClip(const Value& source, Node& root, const Settings& settings, std::string_view key);

    float Length() const { return clip_ ? clip_->length : 0; }
    bool Switches() const { return !switches_.empty(); }
    // The `active` tracks, which the game can see and which therefore cannot wait for drawing.
    void Switch(float time) const;
    // All other tracks.
    void Show(float time) const;
    // Takes its movement and fading off the nodes.
    void Lift() const;

private:
    struct Bound {
        const Track* track;
        Handle<Node> node;
    };

    std::shared_ptr<const Clip> clip_;
    std::vector<Bound> switches_, looks_;
};

}  // namespace Engine
