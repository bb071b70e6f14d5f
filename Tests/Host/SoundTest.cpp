// The shipped sounds, checked on the samples that come out.
#include <algorithm>
#include <chrono>
#include <thread>

#include "Engine/Audio/AudioClip.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/AudioManager.h"
#include "Game/PackageTest.h"
#include "Host/Audio/Speaker.h"

namespace Host {
namespace {

using Engine::AudioClip;
using Game::AudioManager;
using Game::Sound;
using Samples = std::vector<float>;

// Rounds to whole frames before multiplying by the channels, so a buffer never ends in the middle
// of a frame.
size_t Count(double seconds) {
    return AudioClip::kChannels * static_cast<size_t>(std::lround(seconds * AudioClip::kRate));
}

// Mean power relative to a constant 1: samples of 0.01 give -40. The tiny starting value keeps the
// logarithm finite for pure silence. The span must not be empty.
double Decibels(std::span<const float> samples) {
    double power = 1e-20;
    for (const float sample : samples) power += sample * sample;
    return 10 * std::log10(power / static_cast<double>(samples.size()));
}

// A mixer without a device. Its time moves only through Take, each call going on where the last
// one ended, so the results do not depend on the clock.
struct Recorder : Mixer {
    void SetSuspended(bool) override {}
    Samples Take(double seconds) {
        Samples samples(Count(seconds));
        Render(samples);
        return samples;
    }
};

class SoundTest : public Game::PackageTest {
protected:
    // The ramp is in seconds and the silence in decibels; -100 is a mean amplitude of 0.00001.
    static constexpr double kRamp = 0.02, kSilence = -100;

    void SetUp() override {
        platform.audio = &out;
        Launch();
        Game::DataAsset::Instance().setdata = {true, true};
        Audio().Init();
    }

    static AudioManager& Audio() { return AudioManager::Inst(); }

    // A stretch of a looping clip, reached by playing it from its beginning.
    static Samples Excerpt(Sound id, double from, double seconds) {
        Recorder recorder;
        const auto voice = recorder.Play(Audio().GetAudioClip(id), 0, true, 1);
        recorder.Take(from);
        return recorder.Take(seconds);
    }

    // What is left of the next second once the three layers, `played` seconds after their start, are taken out of it.
    double RestBesideMusic(double played) {
        // This uses up a second of the output, which callers must count in the next `played`.
        Samples rest = out.Take(1);
        // The offsets are seconds into each clip: with `played` at 1.04, the second layer is
        // compared from 13.04.
        for (const auto& [id, offset] : {std::pair{Sound::kBg1, 0}, {Sound::kBg2, 12}, {Sound::kBg3, 24}}) {
            std::ranges::transform(rest, Excerpt(id, offset + played, 1), rest.begin(), std::minus());
        }
        return Decibels(rest);
    }

    Recorder out;
};

TEST_F(SoundTest, TheLayersComeOutAtTheirOffsetsThroughAPauseAndBothSwitches) {
    Audio().PlayMusic(Sound::kBg1);
    Audio().PlayMusic1(Sound::kBg2);
    Audio().PlayMusic2(Sound::kBg3);
    EXPECT_LT(RestBesideMusic(0), kSilence);

    Audio().PauseMusic();
    // An abrupt cut would already be silent here.
    EXPECT_GT(Decibels(out.Take(kRamp)), -60) << "a pause fades";
    EXPECT_LT(Decibels(out.Take(3)), kSilence);
    Audio().ResumeMusic();
    out.Take(kRamp);
    // One second was heard before the pause, then a ramp down and a ramp up. The three silent
    // seconds do not count, because a pause holds the position.
    EXPECT_LT(RestBesideMusic(1 + 2 * kRamp), kSilence);

    Audio().ChangeMusicVolume(0);
    out.Take(kRamp);
    EXPECT_LT(Decibels(out.Take(1)), kSilence);
    // With the music off, an effect must still be heard: the two volumes are independent.
    Audio().PlaySound(Sound::kGold2);
    EXPECT_GT(Decibels(out.Take(0.5)), -40);
    Audio().ChangeSoundVolume(0);
    out.Take(kRamp);
    Audio().PlaySound(Sound::kBg4);
    EXPECT_LT(Decibels(out.Take(0.5)), kSilence);

    Audio().ChangeMusicVolume(1);
    out.Take(kRamp);
    // Unlike a pause, zero volume lets the music run on. Two checked seconds, two ramps around the
    // pause, three more ramps and 1 + 0.5 + 0.5 seconds of other checks add up to 4 + 5 * kRamp.
    EXPECT_LT(RestBesideMusic(4 + 5 * kRamp), kSilence) << "the music went on, unheard";
}

TEST_F(SoundTest, EveryClipIsHeardAndNoneIsMuchLouderThanTheRest) {
    for (int id = 1; id <= static_cast<int>(Sound::kHeartTap); ++id) {
        SCOPED_TRACE(AudioManager::PathOf(Sound{id}));
        const auto clip = Audio().GetAudioClip(Sound{id});
        ASSERT_NE(clip, nullptr);
        const double level = Decibels(Excerpt(Sound{id}, 0, std::min(clip->seconds, 12.0f)));
        // The third layer alone has a lower floor; the other clips must lie within 15 decibels of
        // each other.
        EXPECT_GT(level, Sound{id} == Sound::kBg3 ? -48 : -35);
        EXPECT_LT(level, -20);
    }
}

TEST_F(SoundTest, LoopsTurnOverWithoutAClickOrAGap) {
    for (const Sound id : {Sound::kBg1, Sound::kBg2, Sound::kBg3, Sound::kShipIdle}) {
        SCOPED_TRACE(AudioManager::PathOf(id));
        const auto clip = Audio().GetAudioClip(id);
        Recorder recorder;
        // Starting one second before the end puts the turn exactly between the two takes below.
        const auto voice = recorder.Play(clip, clip->seconds - 1, true, 1);
        const Samples before = recorder.Take(1), after = recorder.Take(1);
        // Exact equality: a gap of even one frame would shift the samples.
        EXPECT_EQ(after, Excerpt(id, 0, 1));
        // Stepping back by the channel count compares the same channel on both sides of the turn.
        EXPECT_LT(std::abs(after[0] - before[before.size() - AudioClip::kChannels]), 0.01f);
    }
}

TEST_F(SoundTest, TheSpeakerFeedsTheDeviceAndDoesWithoutOne) {
    // SDL reads the driver's name when its audio starts, so it must be set before Open.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(Speaker::Open(), nullptr);

    // This driver is a device that writes what it is given to a file.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", PathOf("device.raw").c_str(), 1);
    const std::unique_ptr<Speaker> speaker = Speaker::Open();
    ASSERT_NE(speaker, nullptr);
    const auto voice = speaker->Play(Audio().GetAudioClip(Sound::kBg2), 0, true, 1);
    const Samples expected = Excerpt(Sound::kBg2, 0, 0.1);
    // A view into `expected`, which must outlive the search. The bytes may turn up anywhere in the
    // file, so silence written before them does no harm.
    const std::string_view bytes(reinterpret_cast<const char*>(expected.data()), expected.size() * sizeof(float));
    const auto heard = [&] { return TextOf("device.raw").find(bytes) != std::string::npos; };
    // The file fills while the test runs, so it is searched again every 50 ms, for 30 seconds of
    // waiting at most.
    for (int tries = 0; tries < 600 && !heard(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(heard());
}

}  // namespace
}  // namespace Host
