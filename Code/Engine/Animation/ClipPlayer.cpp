#include "Engine/Animation/ClipPlayer.h"

#include "Engine/Scene/Settings.h"

namespace Engine {

void ClipPlayer::Load(Settings& settings) {
    clip_ = NodeClip(settings.Take("clip"), GetNode(), settings, "clip");
    settings.Read("loop", loop_);
    settings.Read("onEnable", onEnable_);
    if (std::string rest; settings.Read("rest", rest)) {
        settings.Expect("rest", rest == "start" || rest == "end", "must be start or end");
        rest_ = rest == "start" ? Rest::Start : Rest::End;
    }
    Stop();
}

void ClipPlayer::Stop() {
    if (rest_ == Rest::Untouched) return Begin(nullptr, {});
    HoldAt(rest_ == Rest::Start ? 0 : clip_.Length());
}

void ClipPlayer::OnEnable() {
    if (onEnable_) Play();
}

// A node that is hidden in the middle of its clip must not come back half faded.
void ClipPlayer::OnDisable() {
    if (!IsPlaying()) return;
    if (loop_) return Stop();
    HoldAt(clip_.Length());
}

}  // namespace Engine
