/*
 * Draws bursts and streams of sprites by working each particle out anew from a clock and a seed.
 * Load checks the settings, Play restarts the clock and picks the seed, and Update only moves the
 * clock on and ends a burst after one life. Draw turns the clock into a number and an age for each
 * living particle, and DrawOne rebuilds the particle from those two.
 */
#include "Engine/Animation/Particles.h"

#include <cmath>

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Painter.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Settings.h"

namespace Engine {
namespace {

// Leaves the lower 32 bits of a seed to the particle's number. Without the shift, particle 1 of
// frame 10 would share its seed with particle 0 of frame 11.
constexpr int kSeedShift = 32;

// A particle pops up, and fades towards the end of its life.
std::vector<Track> OverLife() {
    return {Track(".scale", Value::Map{{"0", 0}, {"0.2", "1 outBack"}, {"1", 0.6}}),
            Track(".opacity", Value::Map{{"0.6", 1}, {"1", 0}})};
}

// The list must not be empty. Load sees to that for colours, and Draw returns early without
// sprites.
template <class Item>
const Item& AnyOf(const std::vector<Item>& items, Generator& chance) {
    return items[chance.Int(0, static_cast<int>(items.size()))];
}

}  // namespace

void Particles::Load(Settings& settings) {
    for (const Value& path : settings.Take("sprites").Items()) {
        auto sprite = Resources::Load<Sprite>(path.AsString());
        if (settings.Expect("sprites", sprite != nullptr, "names a missing sprite")) sprites_.push_back(sprite);
    }
    settings.Expect("sprites", !sprites_.empty(), "must list a sprite");
    for (const Value& text : settings.Take("colors").Items()) {
        const auto color = ParseColor(text.AsString());
        if (settings.Expect("colors", color.has_value(), "must list colours")) colors_.push_back(*color);
    }
    if (colors_.empty()) colors_.emplace_back();
    settings.Read("count", count_);
    settings.Read("life", life_);
    // Draw divides by the life, so a life of 0 or less must leave it no particles. This has to
    // follow the reading of `count`, which would undo it.
    if (!settings.Expect("life", life_ > 0, "must be above 0")) count_ = 0;
    settings.Read("speed", speed_);
    settings.Read("size", size_);
    settings.Read("direction", direction_);
    settings.Read("spread", spread_);
    settings.Read("spin", spin_);
    settings.Read("gravity", gravity_);
    settings.Read("area", area_);
    settings.Read("loop", loop_);
    settings.Read("onEnable", onEnable_);
    settings.Read("additive", additive_);
    overLife_ = OverLife();
}

void Particles::Play() {
    playing_ = true;
    time_ = 0;
    // Emitters that start in the same frame differ by where they stand.
    const Vec3 place = GetNode().Position();
    const long salt = std::lround((place.x + place.y) / Painter::kWorldArtScale);
    seed_ = static_cast<std::uint64_t>(Runtime::Current().Frame() + salt) << kSeedShift;
}

void Particles::OnEnable() {
    if (onEnable_ || loop_) Play();
}

void Particles::Update() {
    if (!playing_) return;
    time_ += DeltaTime();
    playing_ = loop_ || time_ < life_;
}

void Particles::Draw(Painter& painter) {
    if (!playing_ || sprites_.empty()) return;
    for (int i = 0; i < count_; ++i) {
        // In a stream the births are spread evenly over one life, and each death makes room for a new particle.
        const double lives = time_ / life_ - (loop_ ? static_cast<double>(i) / count_ : 0);
        // Not yet born in a stream's first life. With 4 particles, a life of 2 and the clock at 3,
        // particle 1 has 1.5 - 0.25 = 1.25 lives: it is in round 1 at age 0.25, and its number is
        // 1 * 4 + 1 = 5.
        if (lives < 0) continue;
        const double round = std::floor(lives);
        DrawOne(painter, static_cast<std::uint64_t>(round) * count_ + i, static_cast<float>(lives - round));
    }
}

void Particles::DrawOne(Painter& painter, std::uint64_t number, float age) const {
    // The same number yields the same draws in every frame, which keeps a particle on its path.
    // Adding, removing or reordering a draw changes those that follow it.
    Generator chance(seed_ + number);
    const auto within = [&chance](float width) { return chance.Float(-width / 2, width / 2); };
    const Vec2 birthplace{within(area_.x), within(area_.y)};
    const float angle = (direction_ + within(spread_)) * kRadiansPerDegree;
    const Vec2 velocity = Vec2{std::cos(angle), std::sin(angle)} * chance.Float(speed_.x, speed_.y);
    const float size = chance.Float(size_.x, size_.y), spin = chance.Float(-spin_, spin_);
    const Sprite& sprite = *AnyOf(sprites_, chance);
    Color color = AnyOf(colors_, chance);

    Node::Overlay look;
    for (const Track& track : overLife_) track.ApplyTo(look, age);
    color.a *= look.opacity;
    const float seconds = age * life_;
    const Vec2 at = birthplace + velocity * seconds - Vec2{0, gravity_ * seconds * seconds / 2};
    painter.DrawSprite(sprite, Affine::From(WithZ(at, 0), spin * seconds, look.scale * size),
                       {.color = color, .additive = additive_});
}

}  // namespace Engine
