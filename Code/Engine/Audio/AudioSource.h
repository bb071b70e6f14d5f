// Plays one clip at a time. Whether it is playing follows the game's clock, so the game runs alike with and without a
// sound device.
#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Platform/AudioOutput.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

class AudioSource : public Behaviour {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;

    // Starts `offset` seconds into the clip, in place of whatever was playing. Without a clip it only stops.
    void Play(float offset = 0);
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;
    // Seconds into the clip.
    float Position() const;

    float Volume() const { return volume_; }
    void SetVolume(float volume);

protected:
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };
    double Played() const;

    std::unique_ptr<Voice> voice_;
    State state_ = State::Stopped;
    double playedBefore_ = 0, resumedAt_ = 0;
    float volume_ = 1;
};

}  // namespace Engine
