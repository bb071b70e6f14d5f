/*
 * Reads keyframes written as text and works out a track's value at a given time. The constructor
 * parses the keys by the rules of their channel, throws on text that does not fit, and sorts them.
 * A lookup folds the time into the period and finds the last key reached; numbers and colours are
 * blended on from there, while KeyAt gives the bare index. ApplyTo puts the number into a node's
 * overlay.
 */
#include "Engine/Animation/Track.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "Engine/Core/Parse.h"
#include "Engine/Core/Value.h"

namespace Engine {
namespace {

constexpr std::pair<std::string_view, Channel> kChannels[] = {{"x", Channel::X},
                                                              {"y", Channel::Y},
                                                              {"rotate", Channel::Rotate},
                                                              {"scale", Channel::Scale},
                                                              {"scaleX", Channel::ScaleX},
                                                              {"scaleY", Channel::ScaleY},
                                                              {"alpha", Channel::Opacity},
                                                              {"opacity", Channel::Opacity},
                                                              {"color", Channel::Color},
                                                              {"part", Channel::Picture},
                                                              {"sprite", Channel::Picture},
                                                              {"active", Channel::Active}};

[[noreturn]] void Reject(std::string_view text, std::string_view problem) {
    throw std::invalid_argument('"' + std::string(text) + "\" " + std::string(problem));
}

Channel ReadChannel(std::string_view track) {
    for (const auto& [name, channel] : kChannels) {
        // The dot keeps a short name from matching the tail of a longer word: `hand.box` is not a
        // track of `x`.
        if (track.ends_with("." + std::string(name))) return channel;
    }
    Reject(track, "does not end in a dot and a channel");
}

float ReadNumber(std::string_view text) {
    const std::optional<float> number = ParseFinite<float>(text);
    if (!number) Reject(text, "is not a number");
    return *number;
}

Ease ReadEase(std::string_view name) {
    if (const auto ease = ParseEase(name)) return *ease;
    Reject(name, "is not an ease");
}

Track::Key ReadKey(Channel channel, float time, Ease ease, const Value& value) {
    Track::Key key{time, ease};
    std::string text = value.IsString() ? value.AsString() : value.Dump();
    // Taken whole, before the split at a space, so a picture's name may hold spaces.
    if (channel == Channel::Picture) {
        key.picture = text;
        return key;
    }
    if (channel == Channel::Active) {
        if (!value.IsBool()) Reject(text, "is neither true nor false");
        key.number = value.AsBool() ? 1 : 0;
        return key;
    }
    // A value may carry its own ease, which replaces the track's: `1 outBack` gives the number 1
    // and the ease outBack.
    if (const size_t space = text.find(' '); space != std::string::npos) {
        key.ease = ReadEase(text.substr(text.rfind(' ') + 1));
        text.resize(space);
    }
    if (channel != Channel::Color) {
        key.number = ReadNumber(text);
    } else if (const auto color = ParseColor(text)) {
        key.color = *color;
    } else {
        Reject(text, "is not a colour");
    }
    return key;
}

}  // namespace

Track::Track(std::string_view name, const Value& keys)
    : target_(name.substr(0, name.rfind('.'))), channel_(ReadChannel(name)) {
    if (!keys.IsMap()) keys_.push_back(ReadKey(channel_, 0, Ease::Step, keys));
    const Ease ease = keys.Find("ease") ? ReadEase(keys["ease"].AsString()) : Ease::Smooth;
    if (const Value* every = keys.Find("every")) period_ = ReadNumber(every->Dump());
    for (const auto& [time, value] : keys.Members()) {
        if (time != "ease" && time != "every") keys_.push_back(ReadKey(channel_, ReadNumber(time), ease, value));
    }
    if (keys_.empty()) Reject(name, "has no keys");
    // Keys may be written in any order. Two at the same time, such as `0.5` and `0.50`, keep their
    // order and make a jump: the curve runs to the first and goes on from the second.
    std::ranges::stable_sort(keys_, {}, &Key::time);
}

// With a period of 2, time 5 becomes 1 and time 2 becomes 0. A key at 2 is thus approached but
// never reached, and the curve repeats without a jump only if that key equals the value at 0.
float Track::WithinPeriod(float time) const { return period_ > 0 ? std::fmod(time, period_) : time; }
size_t Track::KeyAt(float time) const { return Reached(WithinPeriod(time)); }

size_t Track::Reached(float time) const {
    size_t at = 0;
    while (at + 1 < keys_.size() && keys_[at + 1].time <= time) ++at;
    return at;
}

template <class T>
T Track::Blend(T Key::*field, float time) const {
    time = WithinPeriod(time);
    const size_t at = Reached(time);
    const Key& from = keys_[at];
    if (at + 1 == keys_.size() || time <= from.time) return from.*field;
    const Key& to = keys_[at + 1];
    // Time now lies strictly between the two keys, so the divisor is above 0. From 0 at time 0 to
    // 10 at time 2, time 0.5 gives a fraction of 0.25, which is 2.5 before easing.
    return Lerp(from.*field, to.*field, Eased(to.ease, (time - from.time) / (to.time - from.time)));
}

float Track::NumberAt(float time) const { return Blend(&Key::number, time); }
Color Track::ColorAt(float time) const { return Blend(&Key::color, time); }

// Tracks on one overlay add up or multiply, so they combine in any order: a scale of 2 and a
// scaleX of -1 turn (1, 1) into (-2, 2). Opacity is clamped because an ease such as outBack
// overshoots.
void Track::ApplyTo(Node::Overlay& overlay, float time) const {
    const float number = NumberAt(time);
    switch (channel_) {
        case Channel::X: overlay.offset.x += number; break;
        case Channel::Y: overlay.offset.y += number; break;
        case Channel::Rotate: overlay.rotation += number; break;
        case Channel::Scale: overlay.scale = overlay.scale * number; break;
        case Channel::ScaleX: overlay.scale.x *= number; break;
        case Channel::ScaleY: overlay.scale.y *= number; break;
        case Channel::Opacity: overlay.opacity *= Clamp01(number); break;
        // Colours, pictures and `active` have no place in the overlay. Rig::Pose reads the first
        // two from the track itself.
        default: break;
    }
}

}  // namespace Engine
