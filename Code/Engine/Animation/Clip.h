// Tracks that play together: an animation of a rig, or of a node and what lies under it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/Track.h"

namespace Engine {

struct Clip {
    static constexpr std::string_view kExtension = ".clip";
    // A shared clip's asset path is this followed by its name.
    static constexpr std::string_view kFolder = "Clips/";
    static std::shared_ptr<Clip> Decode(const std::string& bytes);

    // From a map of tracks and an optional `length`, which defaults to the last key. Throws std::invalid_argument.
    explicit Clip(const Value& source);

    float length = 0;
    std::vector<Track> tracks;
};

// How far a clip has been played.
struct Playhead {
    // True when this step reaches the end: once, or on every round of a loop.
    bool Advance(float seconds, float length);

    float time = 0;
    bool loop = false;
    bool ended = false;
};

}  // namespace Engine
