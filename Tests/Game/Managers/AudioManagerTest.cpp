/*
 * Drives the AudioManager through its music, sound and switch calls and judges it by the volumes
 * and positions of the AudioSource behaviours on the scene's Audio object. The first three sources
 * are the music layers, and those after them play sounds. Time passes only through Wait and
 * Frames, so the expected positions and end actions follow from the seconds waited.
 */
#include "Game/Managers/AudioManager.h"

#include <gmock/gmock.h>

#include "Engine/Audio/AudioSource.h"
#include "Game/Data/DataAsset.h"
#include "Game/PackageTest.h"

namespace Game {
namespace {

using Engine::AudioSource;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;

class AudioManagerTest : public PackageTest {
protected:
    void SetUp() override { Launch(); }

    static AudioManager& Start(bool music, bool sound) {
        // The switches are set before Init, so that the manager starts with them.
        DataAsset::Instance().setdata = {music, sound};
        AudioManager::Inst().Init();
        return AudioManager::Inst();
    }

    // Takes the getter as a member pointer, so one helper reads volumes or positions, in the order
    // of the sources.
    static std::vector<float> OfSources(float (AudioSource::*property)() const) {
        std::vector<float> values;
        for (const auto& source : Engine::SceneRoot().At("Audio").GetBehaviours()) {
            values.push_back((dynamic_cast<const AudioSource&>(*source).*property)());
        }
        return values;
    }
};

TEST_F(AudioManagerTest, TheThreeLayersKeepTheirOffsetsThroughAPauseAndTheMusicSwitch) {
    AudioManager& audio = Start(false, true);
    audio.PlayMusic(Sound::kBg1);
    audio.PlayMusic1(Sound::kBg2);
    audio.PlayMusic2(Sound::kBg3);
    EXPECT_THAT(OfSources(&AudioSource::Volume), ElementsAre(0, 0, 0));
    Wait(2);
    audio.PauseMusic();
    Wait(5);
    audio.ResumeMusic();
    audio.ChangeMusicVolume(1);
    Wait(1);
    EXPECT_THAT(OfSources(&AudioSource::Volume), ElementsAre(1, 1, 1));
    // Two seconds before the pause and one after it make 3; the five paused seconds do not count,
    // the muted ones do. The layers lie 12 seconds apart, hence 3, 15 and 27.
    EXPECT_THAT(OfSources(&AudioSource::Position),
                ElementsAre(FloatNear(3, 0.05), FloatNear(15, 0.05), FloatNear(27, 0.05)));
}

TEST_F(AudioManagerTest, SoundsOverlapOnAPoolThatKeepsSixAndFollowTheSoundSwitch) {
    AudioManager& audio = Start(false, true);
    int ended = 0;
    for (int i = 0; i < 9; ++i) audio.PlaySound(Sound::kBg4, [&] { ++ended; });
    // Three muted music layers and nine sounds at once make twelve sources. Once the sounds have
    // ended, six of the nine remain.
    EXPECT_THAT(OfSources(&AudioSource::Volume), ElementsAre(0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1));
    audio.ChangeSoundVolume(0);
    EXPECT_THAT(OfSources(&AudioSource::Volume), Each(0));

    const auto clip = audio.GetAudioClip(Sound::kBg4);
    ASSERT_TRUE(clip);
    Wait(clip->seconds - 0.1f);
    EXPECT_EQ(ended, 0);
    Wait(0.2f);
    EXPECT_EQ(ended, 9);

    audio.ChangeSoundVolume(1);
    audio.PlaySound(Sound::kPop);
    EXPECT_THAT(OfSources(&AudioSource::Volume), ElementsAre(0, 0, 0, 1, 0, 0, 0, 0, 0));
}

TEST_F(AudioManagerTest, AnIdWithoutAClipStillRunsItsAction) {
    AudioManager& audio = Start(true, true);
    int ended = 0;
    // None of these ids has a clip. The action must not run inside the call, only within the next
    // two frames.
    for (const int id : {0, 37, -1}) audio.PlaySound(static_cast<Sound>(id), [&] { ++ended; });
    EXPECT_EQ(ended, 0);
    Frames(2);
    EXPECT_EQ(ended, 3);
}

TEST_F(AudioManagerTest, EverySoundHasItsClip) {
    for (int id = 1; id <= static_cast<int>(Sound::kHeartTap); ++id) {
        EXPECT_TRUE(AudioManager::Inst().GetAudioClip(static_cast<Sound>(id))) << id;
    }
}

}  // namespace
}  // namespace Game
