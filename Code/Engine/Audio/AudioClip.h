// A sound as it is shipped. Only the audio output decodes it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

struct AudioClip {
    static constexpr std::string_view kExtension = ".ogg";
    // Every clip is made in this one format, so that mixing needs no conversion.
    static constexpr int kRate = 44100, kChannels = 2;

    // Null when the bytes are not an Ogg Vorbis stream.
    static std::shared_ptr<AudioClip> Decode(std::string bytes);

    std::string bytes;
    float seconds = 0;
};

}  // namespace Engine
