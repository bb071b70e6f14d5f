// A burst or a steady stream of small sprites, in art units round its node. It keeps no particles: where each one is
// follows from the clock and a seed of its own, so drawing changes nothing, least of all the game's chance.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Animation/Track.h"
#include "Engine/Render/Drawable.h"

namespace Engine {

struct Sprite;

class Particles : public Drawable {
public:
    // From the beginning.
    void Play();

    void Load(Settings& settings) override;
    void Draw(Painter& painter) override;

protected:
    void OnEnable() override;
    void OnDisable() override { playing_ = false; }
    void Update() override;

private:
    void DrawOne(Painter& painter, std::uint64_t number, float age) const;

    std::vector<std::shared_ptr<Sprite>> sprites_;
    std::vector<Color> colors_;
    std::vector<Track> overLife_;  // from time 0 at birth to 1 at death
    int count_ = 12;
    float life_ = 1;
    Vec2 speed_{80, 160}, size_{0.7f, 1.2f};  // least and most
    float direction_ = 90, spread_ = 360, spin_ = 0, gravity_ = 0;
    Vec2 area_;
    bool loop_ = false, onEnable_ = false, additive_ = false;

    bool playing_ = false;
    double time_ = 0;
    std::uint64_t seed_ = 0;
};

}  // namespace Engine
