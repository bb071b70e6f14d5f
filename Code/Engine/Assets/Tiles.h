// How an atlas page is stored: at full, half and quarter size, each cut into tiles that are compressed one by one, so
// that a frame decodes only the parts that it shows and only as finely as it shows them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

struct Tile {
    static constexpr int kLevels = 3;
    static constexpr int kChannels = 4;
    // A tile repeats a rim of its neighbours' pixels, so that it is filtered as if the page were whole.
    static constexpr int kSide = 128, kRim = 1, kInside = kSide - 2 * kRim;

    // Premultiplied RGBA, rows from the top.
    using Pixels = std::array<std::uint8_t, size_t{kSide} * kSide * kChannels>;

    // How many of the full-size page's pixels a tile of that level covers, along either side.
    static constexpr int Span(int level) { return kInside << level; }
    // The tile of the next level that covers this one.
    Tile Coarser() const { return {level + 1, column / 2, row / 2}; }

    int level = 0;  // how often the page has been halved
    int column = 0, row = 0;
};

// Numbers the tiles of a page: level by level, row by row.
struct TileGrid {
    int Columns(int level) const { return (width - 1) / Tile::Span(level) + 1; }
    int Rows(int level) const { return (height - 1) / Tile::Span(level) + 1; }
    int Index(Tile tile) const;
    int Count() const { return Index({.level = Tile::kLevels}); }

    int width = 0, height = 0;
};

// For each tile four bytes that say where it ends, then the tiles as zlib streams. A clear tile takes no bytes.
std::string PackTiles(TileGrid grid, std::span<const std::uint8_t> pixels);
// Where one tile's bytes begin and end within the page, from the start of the page, which need hold no more than its
// ends; none when they contradict each other.
std::optional<std::pair<size_t, size_t>> TileBounds(std::string_view packed, TileGrid grid, Tile tile);
// One tile's bytes; none when the page is cut short.
std::optional<std::string_view> FindTile(std::string_view packed, TileGrid grid, Tile tile);
// False when the bytes are no tile.
bool UnpackTile(std::string_view bytes, Tile::Pixels& pixels);

}  // namespace Engine
