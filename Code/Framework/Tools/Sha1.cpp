/*
 * Computes the whole digest in one call: Sha1 pads a copy of the input to whole blocks and feeds
 * them in order to AddBlock, which folds each one into the five running words.
 */
#include "Framework/Tools/Sha1.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cstdint>

namespace Framework {
namespace {

constexpr std::size_t kBlockSize = 64;
constexpr std::size_t kLengthSize = 8;
using Digest = std::array<std::uint32_t, 5>;

std::uint32_t Mix(std::size_t round, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    if (round < 20) return ((b & c) | (~b & d)) + 0x5A827999U;
    if (round < 40) return (b ^ c ^ d) + 0x6ED9EBA1U;
    if (round < 60) return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDCU;
    return (b ^ c ^ d) + 0xCA62C1D6U;
}

void AddBlock(Digest& digest, std::string_view block) {
    std::array<std::uint32_t, 80> words{};
    // Four bytes make one word, the first byte highest. The cast to an unsigned byte keeps a char
    // above 0x7F from being sign-extended over the bytes already shifted in.
    for (std::size_t i = 0; i < kBlockSize; ++i) words[i / 4] = words[i / 4] << 8 | static_cast<std::uint8_t>(block[i]);
    for (std::size_t i = kBlockSize / 4; i < words.size(); ++i)
        words[i] = std::rotl(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);

    Digest state = digest;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto [a, b, c, d, e] = state;
        state = {std::rotl(a, 5) + Mix(i, b, c, d) + e + words[i], a, std::rotl(b, 30), c, d};
    }
    for (std::size_t i = 0; i < digest.size(); ++i) digest[i] += state[i];
}

}  // namespace

std::string Sha1(std::string_view bytes) {
    std::string padded(bytes);
    // The marker byte and the length must both fit. Three input bytes are filled up to 56 and end
    // as one block of 64; 56 input bytes leave no room for the length and end as two blocks.
    padded += '\x80';
    while ((padded.size() + kLengthSize) % kBlockSize != 0) padded += '\0';
    const std::uint64_t bits = bytes.size() * 8;
    for (int shift = 56; shift >= 0; shift -= 8) padded += static_cast<char>(bits >> shift);

    Digest digest{0x67452301U, 0xEFCDAB89U, 0x98BADCFEU, 0x10325476U, 0xC3D2E1F0U};
    for (std::size_t at = 0; at < padded.size(); at += kBlockSize)
        AddBlock(digest, std::string_view(padded).substr(at, kBlockSize));
    // Each word is padded to eight digits, since a dropped leading zero would shorten the result.
    return fmt::format("{:08x}", fmt::join(digest, ""));
}

}  // namespace Framework
