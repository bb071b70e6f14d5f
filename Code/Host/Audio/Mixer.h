// Adds up the sounding clips, decoding them as they play. Render may be called from another thread than the rest.
#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "Engine/Platform/AudioOutput.h"

namespace Host {

class Mixer : public Engine::AudioOutput {
public:
    std::unique_ptr<Engine::Voice> Play(const std::shared_ptr<const Engine::AudioClip>& clip, float offset, bool loop,
                                        float gain) override;

    // Fills the block with the next samples, left and right in turn.
    void Render(std::span<float> block);

private:
    class Track;
    class Fader;

    std::mutex mutex_;
    std::vector<std::shared_ptr<Track>> tracks_;
    std::vector<float> decoded_;
};

}  // namespace Host
