// One keyframed curve: a channel of one target over time. Rigs, node clips and particles are all made of these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Ease.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Node.h"

namespace Engine {

class Value;

enum class Channel : std::uint8_t { X, Y, Rotate, Scale, ScaleX, ScaleY, Opacity, Color, Picture, Active };

class Track {
public:
    struct Key {
        float time = 0;
        Ease ease = Ease::Smooth;  // of the way to this key
        float number = 0;          // 1 or 0 for Active
        Color color;
        std::string picture;
    };

    // From "target.channel" and either a constant or a map of time to value, which may also give `ease` and `every`.
    // Throws std::invalid_argument.
    Track(std::string_view name, const Value& keys);

    const std::string& Target() const { return target_; }
    Channel GetChannel() const { return channel_; }
    // Never empty, and in the order of time.
    const std::vector<Key>& Keys() const { return keys_; }

    // Before the first key and after the last, that key holds.
    float NumberAt(float time) const;
    Color ColorAt(float time) const;
    // The position of the last key that has been reached, for channels that do not blend.
    size_t KeyAt(float time) const;
    // Adds a moving or turning channel to the overlay, and multiplies it by a scaling or fading one.
    void ApplyTo(Node::Overlay& overlay, float time) const;

private:
    float WithinPeriod(float time) const;
    size_t Reached(float time) const;
    template <class T>
    T Blend(T Key::*field, float time) const;

    std::string target_;
    Channel channel_;
    std::vector<Key> keys_;
    float period_ = 0;  // after which the keys repeat; 0 when they do not
};

}  // namespace Engine
