#include "Engine/UI/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Input/HitTest.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Settings.h"
#include "Engine/UI/Layout.h"

namespace Engine {
namespace {

// Rates are per second: a quantity falls by the factor e in 1 / rate seconds.
constexpr float kFriction = 3.2f;
constexpr float kFrictionPastEnd = 36;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 20;

constexpr float kRestingSpeed = 12;
constexpr float kRestingDistance = 0.3f;
// Nearer to its end than this, a list no longer hints that there is more.
constexpr float kMoreDistance = 8;
constexpr float kWheelStep = 130;
// The most that the content gives past an end, as a share of the viewport.
constexpr float kMostStretch = 0.4f;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

void ScrollView::Load(Settings& settings) {
    if (!settings.Read("content", content_)) content_ = GetNode().Find("#0/#0");
    if (!settings.Expect("content", static_cast<bool>(content_), "is missing")) SetEnabled(false);
    settings.Read("horizontal", horizontal_);
    settings.Read("inertia", inertia_);
    settings.Read("wheel", wheel_);
    settings.Read("more", more_);
}

float ScrollView::NormalizedPosition() {
    const float range = Range();
    return range > 0 ? Offset() / range : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    SetOffset(position * Range());
    if (state_ == State::Gliding) Stop();
}

// A list that has become shorter must not be left scrolled past its end.
void ScrollView::Arrange() {
    if (state_ != State::Resting) return;
    const float range = Range();
    SetOffset(std::clamp(Offset(), 0.0f, range));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    Arrange();
    state_ = State::Dragged;
    velocity_ = 0;
    lastOffset_ = Offset();
    grip_ = lastOffset_ - Along(ScreenToLocal(*content_->Parent(), event.position - event.delta).value_or(Vec2{}));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto finger = ScreenToLocal(*content_->Parent(), event.position);
    if (state_ != State::Dragged || !finger) return;
    const float wanted = grip_ + Along(*finger);
    const float held = std::clamp(wanted, 0.0f, Range());
    const float pull = wanted - held, most = std::max(ViewLength() * kMostStretch, 1.0f);
    SetOffset(held + pull * most / (2 * most + std::abs(pull)));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (state_ != State::Dragged) return;
    state_ = State::Gliding;
    if (!inertia_) velocity_ = 0;
}

void ScrollView::OnWheel(float notches) {
    if (!wheel_ || state_ == State::Dragged) return;
    Stop();
    const float range = Range();
    SetOffset(std::clamp(Offset() - notches * kWheelStep, 0.0f, range));
}

void ScrollView::LateUpdate() {
    if (more_) more_->SetActive(Range() - Offset() > kMoreDistance);
    const float seconds = DeltaTime();
    if (seconds <= 0) return;
    if (state_ == State::Gliding) Glide(seconds);
    if (state_ == State::Dragged) {
        const float offset = Offset();
        const float speed = (offset - std::exchange(lastOffset_, offset)) / seconds;
        velocity_ = Lerp(speed, velocity_, Decay(kVelocitySmoothing, seconds));
    }
}

void ScrollView::Glide(float seconds) {
    const float range = Range();
    const float offset = Offset() + velocity_ * seconds;
    const float held = std::clamp(offset, 0.0f, range);
    const float past = (offset - held) * Decay(kSpringRate, seconds);
    velocity_ *= Decay(past == 0 ? kFriction : kFrictionPastEnd, seconds);
    const bool rests = std::abs(velocity_) < kRestingSpeed && std::abs(past) < kRestingDistance;
    SetOffset(rests ? held : held + past);
    if (rests) Stop();
}

void ScrollView::Stop() {
    state_ = State::Resting;
    velocity_ = 0;
}

float ScrollView::ViewLength() const { return std::abs(Along(content_->Parent()->LocalRect().Size())); }

float ScrollView::Range() {
    if (Layout* layout = content_->TryGet<Layout>()) layout->Arrange();
    return std::max(std::abs(Along(content_->LocalRect().Size())) - ViewLength(), 0.0f);
}

float ScrollView::Offset() const {
    const Rect view = content_->Parent()->LocalRect(), own = content_->LocalRect();
    return Along(content_->LocalPosition().XY() + Vec2{own.min.x - view.min.x, own.max.y - view.max.y});
}

void ScrollView::SetOffset(float offset) {
    const float change = offset - Offset();
    content_->offset += horizontal_ ? Vec3{-change, 0, 0} : Vec3{0, change, 0};
}

}  // namespace Engine
