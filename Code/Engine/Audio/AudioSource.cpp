/*
 * Keeps playback time as the seconds gathered before the last start or resume plus the clock time
 * since. Play, Pause and Resume move that state and pass the change on to the voice, if there is
 * one. A clip that runs out leaves the state at Playing; IsPlaying compares the time with its
 * length.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Engine/Platform/Platform.h"
#include "Engine/Runtime.h"

namespace Engine {

void AudioSource::Play(float offset) {
    Stop();
    if (!clip) return;
    state_ = State::Playing;
    playedBefore_ = offset;
    resumedAt_ = Time();
    AudioOutput* output = GetPlatform().audio;
    // An offset past the end of an unlooped clip gets no voice.
    if (output && IsPlaying()) voice_ = output->Play(clip, Position(), loop, volume_);
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    playedBefore_ = 0;
    voice_.reset();
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // Must come before the state changes, as Played adds the running time only while Playing.
    playedBefore_ = Played();
    state_ = State::Paused;
    if (voice_) voice_->SetPaused(true);
}

void AudioSource::Resume() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    resumedAt_ = Time();
    if (voice_) voice_->SetPaused(false);
}

bool AudioSource::IsPlaying() const { return state_ == State::Playing && clip && (loop || Played() < clip->seconds); }

float AudioSource::Position() const {
    if (!clip) return 0;
    const double length = clip->seconds;
    return static_cast<float>(loop ? std::fmod(Played(), length) : std::min(Played(), length));
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    if (voice_) voice_->SetGain(volume);
}

double AudioSource::Played() const { return playedBefore_ + (state_ == State::Playing ? Time() - resumedAt_ : 0); }

}  // namespace Engine
