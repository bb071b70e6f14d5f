/*
 * Plays music on three sources made in Init, and sounds on sources that move between two lists. A
 * sound's source comes from the unused list or is newly made, stays in the used list while it
 * plays, and is then returned or destroyed by a coroutine. The manager keeps both volumes, because
 * each start sets its source's volume anew. A source can vanish with its scene, so the layers and
 * the recycling test their handles first.
 */
#include "Game/Managers/AudioManager.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Resources/VnResources.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Game/Data/DataAsset.h"

namespace Game {

using Engine::AudioSource;

namespace {

// By id, from 1.
constexpr std::array kClipNames{"bg1",
                                "bg2",
                                "bg3",
                                "build",
                                "close",
                                "gold1",
                                "gold2",
                                "menu",
                                "pop",
                                "up",
                                "soundtrack1",
                                "soundtrack2",
                                "bg4",
                                "building_collect",
                                "diamond_collect",
                                "travel_ship",
                                "gold3",
                                "fire",
                                "water",
                                "clean",
                                "eat",
                                "up_human_insect",
                                "can_net",
                                "can_banana",
                                "can_stone",
                                "can_new",
                                "egg_born",
                                "ship_fix",
                                "ship_idle",
                                "ship_normal",
                                "storage",
                                "tinyman_born",
                                "trip_choose",
                                "trip_complete",
                                "chat1",
                                "heart_tap"};
// Ids start at 1, so the last id must equal the number of names, here 36. This catches a missing
// or surplus name, but not two names in swapped order.
static_assert(kClipNames.size() == static_cast<std::size_t>(Sound::kHeartTap));

constexpr float kSecondsBetweenLayers = 12;

// The sources share one holder node, found by name. When no active one exists, the first call
// makes it under the scene's root.
AudioSource& AddSource() {
    constexpr const char* kHolder = "Audio";
    Engine::Node* holder = Engine::FindActive(kHolder);
    return (holder ? *holder : Engine::SceneRoot().AddChild(kHolder)).Add<AudioSource>();
}

// The sources end with the scene, which the manager outlives.
template <class Sources, class... Arguments>
void ForEach(const Sources& sources, void (AudioSource::*operation)(Arguments...), Arguments... arguments) {
    for (const auto& source : sources) {
        if (source) (source.Get()->*operation)(arguments...);
    }
}

}  // namespace

void AudioManager::Init() {
    for (Source& source : musicAudioSources) source = AddSource();
    const DataAsset::SetData& settings = DataAsset::Instance().setdata;
    // Comes after the sources are made, because the volume is also set on each of them.
    ChangeMusicVolume(settings.musicon ? 1 : 0);
    ChangeSoundVolume(settings.soundon ? 1 : 0);
}

std::string AudioManager::PathOf(Sound id) {
    // Id 1 gives index 0. Id 0 wraps round to the largest std::size_t, so the single comparison
    // below rejects it along with ids past the end.
    const std::size_t index = static_cast<std::size_t>(id) - 1;
    return index < kClipNames.size() ? std::string("AudioClips/") + kClipNames[index] : std::string();
}

std::shared_ptr<const Engine::AudioClip> AudioManager::GetAudioClip(Sound id) {
    if (const auto cached = audioClipDict.find(id); cached != audioClipDict.end()) return cached->second;
    const std::string path = PathOf(id);
    if (path.empty()) return nullptr;
    // Whatever Load returns is kept, even a null pointer, so a later call for this id does not
    // load again.
    return audioClipDict[id] = Framework::VnResources::Load<Engine::AudioClip>(path);
}

void AudioManager::PlayLayer(std::size_t layer, Sound id, bool loop) {
    const Source& source = musicAudioSources.at(layer);
    // Only Init fills these handles. Before it has run, or once the scene has taken the sources,
    // the request is dropped.
    if (!source) return;
    source->clip = GetAudioClip(id);
    source->loop = loop;
    source->SetVolume(musicVolume);
    source->Play(static_cast<float>(layer) * kSecondsBetweenLayers);
}

void AudioManager::StopMusic() { ForEach(musicAudioSources, &AudioSource::Stop); }

void AudioManager::PauseMusic() { ForEach(musicAudioSources, &AudioSource::Pause); }

void AudioManager::ResumeMusic() { ForEach(musicAudioSources, &AudioSource::Resume); }

void AudioManager::PlaySound(Sound id, std::function<void()> action) {
    const Source source = TakeSoundSource();
    // Listed while it plays, so that ChangeSoundVolume reaches it.
    usedSoundAudioSourceList.push_back(source);
    source->clip = GetAudioClip(id);
    source->SetVolume(soundVolume);
    source->Play();
    Framework::IEnumeratorTool::StartCoroutine(this, RecycleWhenEnded(source, std::move(action)));
}

AudioManager::Source AudioManager::TakeSoundSource() {
    // Drops the empty handles first, so that the front taken below is not one of them.
    std::erase(unusedSoundAudioSourceList, Source());
    if (unusedSoundAudioSourceList.empty()) return AddSource();
    Source source = unusedSoundAudioSourceList.front();
    unusedSoundAudioSourceList.pop_front();
    return source;
}

// Takes its parameters by value, because it runs on over later frames, after PlaySound has
// returned.
Engine::Routine AudioManager::RecycleWhenEnded(Source source, std::function<void()> action) {
    while (source && source->IsPlaying()) co_await Engine::NextFrame();

    // Removed by value, not by position, since other sounds may have started or ended in the
    // meantime.
    std::erase(usedSoundAudioSourceList, source);
    // At most six idle sources are kept. If eight sounds end together while the pool is empty, six
    // return to it and two are destroyed.
    if (source && unusedSoundAudioSourceList.size() < poolCount) {
        unusedSoundAudioSourceList.push_back(source);
    } else if (source) {
        source->Destroy();
    }
    // Runs last, so a callback that plays another sound can already reuse the returned source. It
    // runs even when the source has gone.
    if (action) action();
}

void AudioManager::ChangeMusicVolume(float volume) {
    musicVolume = volume;
    ForEach(musicAudioSources, &AudioSource::SetVolume, volume);
}

void AudioManager::ChangeSoundVolume(float volume) {
    soundVolume = volume;
    // Idle sources are left out, because PlaySound sets the volume when it takes one.
    ForEach(usedSoundAudioSourceList, &AudioSource::SetVolume, volume);
}

}  // namespace Game
