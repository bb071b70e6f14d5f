// The sound device. It only makes noise: what is playing, and until when, is the engine's own knowledge.
#pragma once

#include <memory>

namespace Engine {

struct AudioClip;

// One sounding clip, which falls silent when it is destroyed.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void SetGain(float gain) = 0;
    virtual void SetPaused(bool paused) = 0;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts `offset` seconds into the clip. Gives no voice when the clip cannot be played.
    virtual std::unique_ptr<Voice> Play(const std::shared_ptr<const AudioClip>& clip, float offset, bool loop,
                                        float gain) = 0;
    // Holds every voice where it is, while the game has no focus.
    virtual void SetSuspended(bool suspended) = 0;
};

}  // namespace Engine
