/*
 * Keeps the clock of one animation and hands its moment to the rig for posing. Play, SetRig and
 * ClearAnimation all go through Begin, which decides on a fade, restarts the clock and drops the
 * old callback. Update advances the clock and the fade and calls back at the end, while Draw
 * blends from the frozen moment that was left. The animation and skin are plain pointers into the
 * rig, so they must be replaced together with it.
 */
#include "Engine/Animation/Skeleton.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Painter.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Settings.h"

namespace Engine {
namespace {

constexpr float kFadeSeconds = 0.12f;

std::string_view NameOf(const Rig* rig) { return rig ? std::string_view(rig->Path()) : "no rig"; }

}  // namespace

void Skeleton::Load(Settings& settings) {
    // SetRig uses the skin and the first animation, so they are read before the rig.
    settings.Read("skin", initialSkin);
    settings.Read("animation", firstAnimation_);
    settings.Read("loop", firstLoops_);
    settings.Read("timeScale", timeScale);
    settings.Read("color", color);
    std::string path;
    if (!settings.Read("rig", path)) return;
    SetRig(Resources::Load<Rig>(path));
    if (!settings.Expect("rig", rig_ != nullptr, "names a missing rig")) return;
    settings.Expect("skin", initialSkin.empty() || rig_->FindSkin(initialSkin), "is not a skin of its rig");
    settings.Expect("animation", firstAnimation_.empty() || rig_->FindAnimation(firstAnimation_),
                    "is not an animation of its rig");
}

void Skeleton::SetRig(std::shared_ptr<const Rig> rig) {
    // Must come before the rig is replaced: it drops the pointers to the old rig's animations, so
    // the new one cannot fade from them.
    ClearAnimation();
    rig_ = std::move(rig);
    skin_ = nullptr;
    if (!rig_) return;
    skin_ = rig_->FindSkin(initialSkin);
    if (!skin_) skin_ = &rig_->Skins().front();
    const Rig::Animation* first = rig_->FindAnimation(firstAnimation_);
    // Without a named animation the rig's own start is looped, whatever `loop` says. A rig that
    // has no start shows its rest pose.
    Begin(first ? first : rig_->Start(), !first || firstLoops_);
}

void Skeleton::Initialize() {
    SetRig(rig_);
    // SetRig quietly falls back on the first skin, so this second try is what logs a missing one.
    if (rig_ && !initialSkin.empty()) SetSkin(initialSkin);
}

void Skeleton::SetSkin(std::string_view name) {
    if (const Rig::Skin* skin = rig_ ? rig_->FindSkin(name) : nullptr) {
        skin_ = skin;
    } else {
        LogError("The skeleton \"{}\" ({}) has no skin \"{}\"", GetNode().Path(), NameOf(rig_.get()), name);
    }
}

const Rig::Animation* Skeleton::Require(std::string_view animation) const {
    const Rig::Animation* found = rig_ ? rig_->FindAnimation(animation) : nullptr;
    if (!found) {
        LogError("The skeleton \"{}\" ({}) has no animation \"{}\"", GetNode().Path(), NameOf(rig_.get()), animation);
    }
    return found;
}

void Skeleton::PlayOnce(std::string_view animation, Owner owner, Action onComplete) {
    if (!Play(animation, false)) return;
    // Begin clears the callback, so it is stored only after Play. If the animation is unknown, the
    // running one keeps its own.
    owner_ = std::move(owner);
    onComplete_ = std::move(onComplete);
}

bool Skeleton::Play(std::string_view animation, bool loop) {
    const Rig::Animation* found = Require(animation);
    // A walker asks for his loop at every step, and must not stumble over it.
    const bool goesOn = found == animation_ && loop && playhead_.loop;
    if (found && !goesOn) Begin(found, loop);
    return found != nullptr;
}

void Skeleton::Begin(const Rig::Animation* animation, bool loop) {
    // Only loops are faded into: an animation that plays once has a first frame that is meant, often an empty one.
    const bool fades = animation_ && loop && playhead_.time > 0;
    // The old moment has to be taken before the clock restarts below.
    fadingFrom_ = {fades ? animation_ : nullptr, playhead_.time};
    fadeLeft_ = fades ? kFadeSeconds : 0;
    animation_ = animation;
    length_ = animation ? animation->clip.length : 0;
    playhead_ = {.loop = loop};
    onComplete_ = nullptr;
}

std::string_view Skeleton::SkinName() const { return skin_ ? skin_->name : std::string_view(); }
std::string_view Skeleton::AnimationName() const { return animation_ ? animation_->name : std::string_view(); }

float Skeleton::LengthOf(std::string_view animation) const {
    const Rig::Animation* found = Require(animation);
    return found ? found->clip.length : 0;
}

void Skeleton::Update() {
    if (!animation_) return;
    const float seconds = DeltaTime() * timeScale;
    if (fadeLeft_ > 0) fadeLeft_ -= seconds;
    // Advance stands first so that the clock runs even when no callback waits for the end.
    if (!playhead_.Advance(seconds, length_) || !onComplete_) return;
    // Taken out first, because it usually plays the next animation.
    const Action onComplete = std::exchange(onComplete_, nullptr);
    if (owner_) onComplete();
}

void Skeleton::Draw(Painter& painter) {
    if (!rig_ || color.a <= 0) return;
    // With 0.03 of the 0.12 seconds left, the blend is 0.75 before easing. The fade runs at
    // `timeScale`, so at 2 it lasts 0.06 seconds.
    const float blend = Eased(Ease::Smooth, 1 - fadeLeft_ / kFadeSeconds);
    for (const Rig::Placed& placed : rig_->Pose(*skin_, {animation_, playhead_.time}, fadingFrom_, blend, posing_)) {
        if (const Sprite* sprite = rig_->GetSprite(placed.sprite)) {
            painter.DrawSprite(*sprite, placed.place, {.color = placed.color * color, .grey = grey});
        }
    }
}

}  // namespace Engine
