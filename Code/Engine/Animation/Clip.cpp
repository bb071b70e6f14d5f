/*
 * Builds a clip from parsed text and moves a playhead along its length.
 */
#include "Engine/Animation/Clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Core/Value.h"

namespace Engine {

std::shared_ptr<Clip> Clip::Decode(const std::string& bytes) {
    const auto source = Value::Parse(bytes);
    return source ? std::make_shared<Clip>(*source) : nullptr;
}

Clip::Clip(const Value& source) {
    const Value* given = source.Find("length");
    for (const auto& [name, keys] : source.Members()) {
        // Compared by address, so that the `length` entry itself does not become a track.
        if (&keys != given) length = std::max(length, tracks.emplace_back(name, keys).Keys().back().time);
    }
    // The fallback of -1 makes a length that is not a number fail the check below.
    if (given) length = given->AsFloat(-1);
    if (length < 0) throw std::invalid_argument("the length must be a number of seconds");
}

bool Playhead::Advance(float seconds, float length) {
    if (ended) return false;
    time += seconds;
    if (time < length) return false;
    // With a length of 2, a time of 2.2 wraps to 0.2 in a loop and stops at 2 otherwise. A loop of
    // length 0 stays at 0, as fmod by 0 gives no number.
    time = loop && length > 0 ? std::fmod(time, length) : length;
    ended = !loop;
    return true;
}

}  // namespace Engine
