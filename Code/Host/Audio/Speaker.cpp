/*
 * Plays the mix through SDL's default sound device, whose callback pulls each block from Render on
 * SDL's own audio thread.
 */
#include "Host/Audio/Speaker.h"

#include <SDL.h>

#include "Engine/Audio/AudioClip.h"

namespace Host {

std::unique_ptr<Speaker> Speaker::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    std::unique_ptr<Speaker> speaker(new Speaker);
    SDL_AudioSpec format{};
    format.freq = Engine::AudioClip::kRate;
    format.format = AUDIO_F32SYS;
    format.channels = Engine::AudioClip::kChannels;
    format.samples = 1024;
    format.userdata = speaker.get();
    format.callback = [](void* self, Uint8* bytes, int length) {
        static_cast<Speaker*>(self)->Render(
            {reinterpret_cast<float*>(bytes), static_cast<size_t>(length) / sizeof(float)});
    };
    // With no changes allowed, SDL converts for hardware that differs, so the callback can count
    // on floats.
    speaker->device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (speaker->device_ == 0) return nullptr;
    // SDL opens devices paused.
    speaker->SetSuspended(false);
    return speaker;
}

Speaker::~Speaker() {
    // Still 0 when Open failed; closing ends the callbacks before the mixer's members go.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::SetSuspended(bool suspended) { SDL_PauseAudioDevice(device_, suspended); }

}  // namespace Host
