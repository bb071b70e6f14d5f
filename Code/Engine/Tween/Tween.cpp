/*
 * Advances tweens and the sequences made of them from one clock. Tweens keeps the shared states;
 * Step adds scaled time to those that play and are not nested, and AdvanceTo passes the time on to
 * their parts. A nested tween leaves the list at the end of a step and is then driven by its
 * parent alone. Since callbacks may restart or kill tweens in the middle of this, the code checks
 * for it as it goes.
 */
#include "Engine/Tween/Tween.h"

#include <algorithm>

#include "Engine/Runtime.h"
#include "Engine/Tween/TweenState.h"

namespace Engine {
namespace {

// Sixty frames of a sixtieth of a second are one second, whatever the rounding.
constexpr double kTimeSlack = 1e-4;

void Reset(TweenState& tween) {
    tween.elapsed = 0;
    tween.complete = false;
    // Tells an AdvanceTo that is still under way for this state to leave off. The begun flag is
    // left set, so begin does not run a second time.
    ++tween.run;
    for (const TweenState::Part& part : tween.parts) Reset(*part.tween);
}

void AdvanceTo(TweenState& tween, double time) {
    const int run = tween.run;
    const auto interrupted = [&] { return tween.run != run || !tween.Alive(); };
    if (tween.complete || interrupted()) return;
    if (!std::exchange(tween.begun, true) && tween.begin) tween.begin();

    tween.elapsed = time;
    // At or within the slack of the end, apply gets exactly 1. This also keeps a duration of 0
    // away from the division below.
    const bool done = time + kTimeSlack >= tween.duration;
    if (tween.apply) tween.apply(done ? 1 : Eased(tween.ease, static_cast<float>(time / tween.duration)));
    // Parts are sorted by start, so the loop ends at the first that is not yet due. At time 1.5 a
    // part that starts at 1 is advanced to 0.5.
    for (size_t i = 0; i < tween.parts.size() && tween.parts[i].start <= time + kTimeSlack; ++i) {
        if (interrupted()) return;
        AdvanceTo(*tween.parts[i].tween, time - tween.parts[i].start);
    }
    if (tween.onUpdate && !interrupted()) tween.onUpdate();
    if (!done || interrupted()) return;
    // Set before the callback, so that a Restart made in onComplete is not overwritten.
    tween.complete = true;
    tween.playing = false;
    if (tween.onComplete) tween.onComplete();
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (state_) state_->ease = ease;
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    if (state_) state_->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (state_) state_->onComplete = std::move(action);
    return *this;
}

Tween Tween::OwnedBy(Owner owner) const {
    if (state_) state_->secondOwner = std::move(owner);
    return *this;
}

Tween Tween::Keep() const {
    if (state_) state_->kept = true;
    return *this;
}

Tween Tween::Append(const Tween& part) const { return Insert(state_ ? state_->duration : 0, part); }

Tween Tween::Insert(float time, const Tween& part) const {
    if (!state_ || !part.state_) return *this;
    part.state_->nested = true;
    auto& parts = state_->parts;
    // Goes behind parts with the same start, so that those run in the order in which they were put
    // in.
    parts.insert(std::ranges::upper_bound(parts, time, {}, &TweenState::Part::start), {time, part.state_});
    // The part's duration is read now; lengthening the part later does not lengthen this one. A
    // part of 3 seconds put in at 1 makes a sequence of 2 seconds last 4.
    state_->duration = std::max(state_->duration, time + part.state_->duration);
    return *this;
}

Tween Tween::AppendCallback(Action action) const {
    return InsertCallback(state_ ? state_->duration : 0, std::move(action));
}

Tween Tween::InsertCallback(float time, Action action) const {
    // The callback is the completion of a nested tween of no length, so it runs once in each run
    // of the sequence.
    return state_ ? Insert(time, After(state_->owner, 0, std::move(action))) : *this;
}

void Tween::Rewind() const {
    if (!state_) return;
    Reset(*state_);
    state_->playing = false;
}

void Tween::Restart() const {
    Rewind();
    if (state_) state_->playing = true;
}

void Tween::Kill() const {
    // Without an owner the state is no longer alive: AdvanceTo breaks off, and Step drops it from
    // the list.
    if (state_) state_->owner = {};
}

bool Tween::IsPlaying() const { return state_ && state_->playing && state_->Alive(); }

void Tween::SetTimeScale(float scale) const {
    if (state_) state_->timeScale = scale;
}

float Tween::TimeScale() const { return state_ ? state_->timeScale : 1; }

Tween Sequence(Owner owner) { return Service<Tweens>().Add({.owner = std::move(owner)}); }

Tween After(Owner owner, float seconds, Action action) {
    return Service<Tweens>().Add({.duration = seconds, .owner = std::move(owner), .onComplete = std::move(action)});
}

Tween Tweens::Add(TweenState state) {
    return Tween(tweens_.emplace_back(std::make_shared<TweenState>(std::move(state))));
}

void Tweens::Step(float seconds) {
    // A tween that a callback makes takes its first step in the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // The reference survives callbacks that lengthen the list, because the states live behind
        // shared pointers and are erased only after the loop.
        TweenState& tween = *tweens_[i];
        if (!tween.playing || tween.nested) continue;
        AdvanceTo(tween, tween.elapsed + seconds * tween.timeScale);
        if (tween.complete && !tween.kept) tween.owner = {};
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& tween) {
        if (tween->Alive()) return tween->nested;
        // Callbacks may hold the tween itself.
        *tween = {};
        return true;
    });
}

}  // namespace Engine
