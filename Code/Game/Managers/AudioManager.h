// Plays the music, as three layers that run together, and short sounds on a pool of sources.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Routines/Routine.h"
#include "Game/Managers/Attributes.h"
#include "Game/Managers/Sound.h"

namespace Engine {
struct AudioClip;
class AudioSource;
}  // namespace Engine

namespace Game {

class AudioManager : public Framework::ManagerBase<AudioManager, AudioAttribute> {
public:
    void Init() override;

    // "AudioClips/bg1" and so on; empty for an id that has no clip.
    static std::string PathOf(Sound id);
    // Loaded on first use. Null when there is no such clip.
    std::shared_ptr<const Engine::AudioClip> GetAudioClip(Sound id);

    // The three layers start 0, 12 and 24 seconds into their clips.
    void PlayMusic(Sound id, bool loop = true) { PlayLayer(0, id, loop); }
    void PlayMusic1(Sound id, bool loop = true) { PlayLayer(1, id, loop); }
    void PlayMusic2(Sound id, bool loop = true) { PlayLayer(2, id, loop); }
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();

    // `action` runs once the sound has ended, also when it is silent or has no clip.
    void PlaySound(Sound id, std::function<void()> action = {});

    // At volume 0 everything plays on, unheard.
    void ChangeMusicVolume(float volume);
    void ChangeSoundVolume(float volume);

private:
    using Source = Engine::Handle<Engine::AudioSource>;

    static constexpr std::size_t poolCount = 6;

    void PlayLayer(std::size_t layer, Sound id, bool loop);
    Source TakeSoundSource();
    Engine::Routine RecycleWhenEnded(Source source, std::function<void()> action);

    std::map<Sound, std::shared_ptr<const Engine::AudioClip>> audioClipDict;
    std::array<Source, 3> musicAudioSources;
    std::deque<Source> unusedSoundAudioSourceList;  // oldest first
    std::vector<Source> usedSoundAudioSourceList;
    float musicVolume = 1;
    float soundVolume = 1;
};

}  // namespace Game
