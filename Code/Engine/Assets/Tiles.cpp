/*
 * Cuts a picture into rimmed, separately compressed tiles at three sizes, and finds and unpacks
 * single tiles again. Packing halves the picture step by step and emits tiles in the very order
 * that TileGrid::Index counts, so a tile's number is also its place in the table of ends. Reading
 * goes through TileBounds, FindTile and UnpackTile, and needs the same grid that the page was
 * packed with.
 */
#include "Engine/Assets/Tiles.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace Engine {
namespace {

using Offset = std::uint32_t;

struct Level {
    // Beyond its edges the picture repeats them.
    const std::uint8_t* At(int x, int y) const {
        const size_t row = std::clamp(y, 0, height - 1), column = std::clamp(x, 0, width - 1);
        return &pixels[(row * width + column) * Tile::kChannels];
    }

    int width, height;
    // Must hold width * height * kChannels bytes, since At clamps the coordinates but does not
    // check the size.
    std::vector<std::uint8_t> pixels;
};

// An odd side rounds up: 5 columns become 3, the last of which averages column 4 with its own
// repeat.
Level Halve(const Level& whole) {
    Level half{(whole.width + 1) / 2, (whole.height + 1) / 2};
    for (int y = 0; y < whole.height; y += 2) {
        for (int x = 0; x < whole.width; x += 2) {
            const std::uint8_t *a = whole.At(x, y), *b = whole.At(x + 1, y);
            const std::uint8_t *c = whole.At(x, y + 1), *d = whole.At(x + 1, y + 1);
            for (int i = 0; i < Tile::kChannels; ++i) {
                // The added 2 rounds to the nearest: 1, 0, 0 and 1 give 1 rather than 0.
                half.pixels.push_back(static_cast<std::uint8_t>((a[i] + b[i] + c[i] + d[i] + 2) / 4));
            }
        }
    }
    return half;
}

std::string PackTile(const Level& level, int column, int row) {
    Tile::Pixels pixels;
    std::uint8_t* out = pixels.data();
    // Tiles advance by 126 pixels but hold 128: column 0 spans -1 to 126 and column 1 spans 125 to
    // 252.
    const int left = column * Tile::kInside - Tile::kRim, top = row * Tile::kInside - Tile::kRim;
    for (int y = top; y < top + Tile::kSide; ++y) {
        for (int x = left; x < left + Tile::kSide; ++x) out = std::copy_n(level.At(x, y), Tile::kChannels, out);
    }
    if (pixels == Tile::Pixels{}) return {};

    // With room for the worst case, compress can fail only for want of memory.
    uLongf size = compressBound(pixels.size());
    std::string bytes(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(bytes.data()), &size, pixels.data(), pixels.size()) != Z_OK) {
        throw std::bad_alloc();
    }
    return bytes.substr(0, size);
}

}  // namespace

int TileGrid::Index(Tile tile) const {
    int index = tile.row * Columns(tile.level) + tile.column;
    // Skips the finer levels. Count asks for row 0, column 0 of level 3, one past the last, and so
    // gets the sum of all three.
    for (int level = 0; level < tile.level; ++level) index += Columns(level) * Rows(level);
    return index;
}

std::string PackTiles(TileGrid grid, std::span<const std::uint8_t> pixels) {
    std::string ends, tiles;
    Level picture{grid.width, grid.height, {pixels.begin(), pixels.end()}};
    for (int level = 0; level < Tile::kLevels; ++level) {
        if (level > 0) picture = Halve(picture);
        for (int row = 0; row < grid.Rows(level); ++row) {
            for (int column = 0; column < grid.Columns(level); ++column) {
                tiles += PackTile(picture, column, row);
                // Counted from the end of the table. A clear tile repeats the end before it.
                const auto end = static_cast<Offset>(tiles.size());
                ends.append(reinterpret_cast<const char*>(&end), sizeof end);
            }
        }
    }
    return ends + tiles;
}

std::optional<std::pair<size_t, size_t>> TileBounds(std::string_view packed, TileGrid grid, Tile tile) {
    const size_t table = grid.Count() * sizeof(Offset);
    if (packed.size() < table) return std::nullopt;
    const auto endOf = [&](int index) {
        Offset end = 0;
        if (index >= 0) std::memcpy(&end, &packed[index * sizeof end], sizeof end);
        return table + end;
    };
    const int index = grid.Index(tile);
    const size_t begin = endOf(index - 1), end = endOf(index);
    // Only the order is checked here, so that a caller may hold just the table; FindTile checks
    // the end against the page.
    if (begin > end) return std::nullopt;
    return std::pair{begin, end};
}

std::optional<std::string_view> FindTile(std::string_view packed, TileGrid grid, Tile tile) {
    const auto bounds = TileBounds(packed, grid, tile);
    if (!bounds || bounds->second > packed.size()) return std::nullopt;
    return packed.substr(bounds->first, bounds->second - bounds->first);
}

// The same zlib streams that the packer writes, checksum and all, read in a third of the time that zlib takes. Each
// thread has a decompressor of its own.
bool UnpackTile(std::string_view bytes, Tile::Pixels& pixels) {
    thread_local const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> decompressor(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // Given a place for the size, libdeflate also accepts a stream that yields too little, hence
    // the comparison below.
    size_t size = 0;
    return decompressor &&
           libdeflate_zlib_decompress(decompressor.get(), bytes.data(), bytes.size(), pixels.data(), pixels.size(),
                                      &size) == LIBDEFLATE_SUCCESS &&
           size == pixels.size();
}

}  // namespace Engine
