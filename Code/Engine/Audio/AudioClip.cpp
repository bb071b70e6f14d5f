#include "Engine/Audio/AudioClip.h"

#include <cstdint>

namespace Engine {
namespace {

// The little-endian number that stands `offset` bytes after a mark; 0 when the mark or the number is missing.
std::uint64_t NumberAfter(std::string_view bytes, size_t mark, size_t offset, size_t length) {
    if (mark == std::string_view::npos || mark + offset + length > bytes.size()) return 0;
    std::uint64_t number = 0;
    while (length-- > 0) number = number << 8 | static_cast<unsigned char>(bytes[mark + offset + length]);
    return number;
}

}  // namespace

// The first header gives the sample rate, and the last page the number of samples.
std::shared_ptr<AudioClip> AudioClip::Decode(std::string bytes) {
    using std::string_view_literals::operator""sv;
    const std::uint64_t rate = NumberAfter(bytes, bytes.find("\x01vorbis"), 12, 4);
    const std::uint64_t samples = NumberAfter(bytes, bytes.rfind("OggS\0"sv), 6, 8);
    if (rate == 0 || samples == 0) return nullptr;
    return std::make_shared<AudioClip>(
        AudioClip{std::move(bytes), static_cast<float>(samples) / static_cast<float>(rate)});
}

}  // namespace Engine
