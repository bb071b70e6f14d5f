// Plays one node clip, when told to or whenever its node is shown. A clip that has ended holds its last frame.
#pragma once

#include "Engine/Animation/ClipDriver.h"

namespace Engine {

class ClipPlayer : public ClipDriver {
public:
    // From the beginning. On a hidden node it starts when the node is shown.
    void Play() { Begin(&clip_, {.loop = loop_}); }
    // Returns the nodes to how they were before it first played.
    void Stop();
    // Back to the first frame, playing on if it was playing.
    void Rewind() { Begin(&clip_, {.loop = loop_, .ended = !IsPlaying()}); }
    bool IsPlaying() const { return !GetPlayhead().ended; }

    void Load(Settings& settings) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Rest { Untouched, Start, End };

    void HoldAt(float time) { Begin(&clip_, {.time = time, .ended = true}); }

    NodeClip clip_;
    Rest rest_ = Rest::Untouched;
    bool loop_ = false, onEnable_ = false;
};

}  // namespace Engine
