/*
 * Sums the playing clips into blocks of samples, decoding each from memory through libsndfile as
 * it goes. Play opens a track and shares it between the mixer's list and the voice it returns. The
 * voice merely sets atomic values, which take effect when Render next reaches the track. A track
 * is over once its file is closed, and Render then drops it from the list.
 */
#include "Host/Audio/Mixer.h"

#include <sndfile.h>

#include <algorithm>
#include <atomic>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"

namespace Host {

using Engine::AudioClip;

// One clip on its way through the decoder.
class Mixer::Track {
public:
    // The decoder is given this as its user data, so a track must stay at one address. The level
    // starts at the gain, so the first block has no fade in.
    Track(std::shared_ptr<const AudioClip> clip, float offset, bool loop, float startGain)
        : gain(startGain), clip_(std::move(clip)), level_(startGain), loop_(loop) {
        SF_VIRTUAL_IO bytes{Length, Seek, Read, nullptr, Tell};
        SF_INFO format{};
        file_.reset(sf_open_virtual(&bytes, SFM_READ, &format, this));
        if (format.samplerate != AudioClip::kRate || format.channels != AudioClip::kChannels) file_.reset();
        // The seek counts frames, not single samples: at a rate of 48000, 1.5 seconds would be
        // frame 72000.
        if (file_ && offset > 0) sf_seek(file_.get(), static_cast<sf_count_t>(offset * AudioClip::kRate), SEEK_SET);
    }

    bool IsOver() const { return !file_; }

    // A change of gain, a pause and a stop are spread over one block, since a sudden one clicks.
    void AddTo(std::span<float> block, std::span<float> decoded) {
        const bool held = paused || released;
        const float target = held ? 0 : gain.load();
        // A held track is decoded for the one block in which it fades, then stands still, so that
        // a paused clip resumes from there. One with a gain of 0 is decoded all the same and keeps
        // its time.
        if (!held || level_ > 0) {
            const size_t count = Decode(decoded);
            const float slope = (target - level_) / static_cast<float>(block.size());
            // From level 1 to 0 over four samples the factors are 1, 0.75, 0.5 and 0.25, and the
            // next block starts at 0.
            for (size_t i = 0; i < count; ++i) block[i] += decoded[i] * (level_ + slope * static_cast<float>(i));
        }
        level_ = target;
        // The voice may set released after held was worked out. Asking for both keeps the file
        // open in that case, so that the fade still gets its block.
        if (released && held) file_.reset();
    }

    std::atomic<float> gain;
    std::atomic<bool> paused = false, released = false;

private:
    size_t Decode(std::span<float> into) {
        size_t count = 0;
        // A short read is not yet the end; a read of 0 is. A looping clip is then rewound, and a
        // second 0 straight after closes the file, or a clip without samples would loop here for
        // good. The span must hold whole frames, as sf_read_float requires.
        for (bool rewound = false; file_ && count < into.size();) {
            const sf_count_t read = sf_read_float(file_.get(), &into[count], std::ssize(into.subspan(count)));
            count += static_cast<size_t>(read);
            if (read == 0 && (rewound || !loop_ || sf_seek(file_.get(), 0, SEEK_SET) < 0)) file_.reset();
            rewound = read == 0;
        }
        return count;
    }

    static Track& Self(void* track) { return *static_cast<Track*>(track); }
    static sf_count_t Length(void* track) { return std::ssize(Self(track).clip_->bytes); }
    static sf_count_t Tell(void* track) { return Self(track).cursor_; }
    static sf_count_t Seek(sf_count_t offset, int whence, void* track) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(track) : Length(track);
        // The cursor stays within the clip, which keeps the count in Read from going negative. In
        // a clip of 100 bytes, -30 from the end gives 70.
        return Self(track).cursor_ = std::clamp<sf_count_t>(base + offset, 0, Length(track));
    }
    static sf_count_t Read(void* into, sf_count_t count, void* track) {
        count = std::min(count, Length(track) - Tell(track));
        std::copy_n(Self(track).clip_->bytes.data() + Tell(track), count, static_cast<char*>(into));
        Self(track).cursor_ += count;
        return count;
    }

    // Declared before the file and so destroyed after it: the decoder reads these bytes through
    // the callbacks until it is closed.
    std::shared_ptr<const AudioClip> clip_;
    sf_count_t cursor_ = 0;
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_{nullptr, sf_close};
    float level_;
    bool loop_;
};

// The game's hold on a track.
class Mixer::Fader : public Engine::Voice {
public:
    explicit Fader(std::shared_ptr<Track> track) : track_(std::move(track)) {}
    // The mixer's share keeps the track alive past this, for the fade in the next block.
    ~Fader() override { track_->released = true; }
    void SetGain(float gain) override { track_->gain = gain; }
    void SetPaused(bool paused) override { track_->paused = paused; }

private:
    std::shared_ptr<Track> track_;
};

std::unique_ptr<Engine::Voice> Mixer::Play(const std::shared_ptr<const AudioClip>& clip, float offset, bool loop,
                                           float gain) {
    const auto track = std::make_shared<Track>(clip, offset, loop, gain);
    if (track->IsOver()) {
        // Every clip of the package is a sound one, so this one is damaged.
        const std::string why = "A sound clip of the package cannot be decoded";
        if (!Engine::Runtime::Exists()) {
            Engine::LogError("{}", why);
        } else if (Engine::Runtime& runtime = Engine::Runtime::Current(); !runtime.Failing() && runtime.FailSoon(why)) {
            Engine::LogError("{}", why);
        }
        return nullptr;
    }
    // Taken only after the clip has been opened, so that Render need not wait for that.
    const std::scoped_lock lock(mutex_);
    tracks_.push_back(track);
    return std::make_unique<Fader>(track);
}

void Mixer::Render(std::span<float> block) {
    std::ranges::fill(block, 0.0f);
    const std::scoped_lock lock(mutex_);
    // One buffer serves all tracks in turn; each adds only the samples it has just decoded.
    decoded_.resize(block.size());
    for (const auto& track : tracks_) track->AddTo(block, decoded_);
    std::erase_if(tracks_, [](const auto& track) { return track->IsOver(); });
    // Limited after the whole sum: 0.8 and 0.7 make 1.5, which becomes 1.
    for (float& sample : block) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace Host
