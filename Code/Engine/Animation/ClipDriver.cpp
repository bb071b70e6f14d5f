/*
 * Moves one clip's clock in Update and leaves posing the nodes to Arrange, which does so at most
 * once for each change of the clock. Begin swaps the clip; on a node that is not running, it puts
 * off the switching until the first Update.
 */
#include "Engine/Animation/ClipDriver.h"

#include <utility>

#include "Engine/Runtime.h"

namespace Engine {

void ClipDriver::Begin(const NodeClip* clip, Playhead playhead) {
    if (clip_) {
        // Colours and sprites stay as a clip leaves them, whether or not its last frame was drawn.
        Arrange();
        clip_->Lift();
    }
    clip_ = clip;
    playhead_ = playhead;
    playhead_.ended = playhead.ended || !clip;
    shown_ = !clip;
    switched_ = !clip || IsRunning();
    length_ = clip ? clip->Length() : 0;
    switches_ = clip && clip->Switches();
    if (clip && IsRunning()) clip->Switch(playhead_.time);
    Rest(switched_ && playhead_.ended);
}

void ClipDriver::Update() {
    if (!std::exchange(switched_, true)) clip_->Switch(playhead_.time);
    if (!playhead_.ended) {
        playhead_.Advance(DeltaTime(), length_);
        shown_ = false;
        if (switches_) clip_->Switch(playhead_.time);
        // Switch may just have turned this very node off. OnEnded may begin another clip, so the
        // playhead is read afresh below.
        if (playhead_.ended && IsRunning()) OnEnded();
    }
    Rest(switched_ && playhead_.ended);
}

void ClipDriver::Arrange() {
    if (!std::exchange(shown_, true)) clip_->Show(playhead_.time);
}

}  // namespace Engine
