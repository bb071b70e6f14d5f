/*
 * Hands out the tiles of a picture, packed or as pixels, and reads their bytes when they are first
 * needed. One constructor takes a reader of the whole picture, the other a reader of ranges, with
 * which only the table of tiles is kept and a tile is read anew each time. Bytes fetches, Packed
 * refuses everything after the first damage, and Decode unpacks. These calls are const but change
 * that state.
 */
#include "Engine/Assets/Texture.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"

namespace Engine {

Texture::Texture(int columns, int rows, std::function<std::string()> read)
    : width(columns), height(rows), read_(std::move(read)) {}

Texture::Texture(int columns, int rows, RangeReader read) : width(columns), height(rows), readRange_(std::move(read)) {}

std::optional<std::string> Texture::Bytes(Tile tile) const {
    // The reader is let go as it is called, so it runs once and what it holds is freed.
    if (read_) packed_ = std::exchange(read_, nullptr)();
    if (!readRange_) {
        const std::optional<std::string_view> bytes = FindTile(packed_, Grid(), tile);
        return bytes ? std::optional<std::string>(*bytes) : std::nullopt;
    }
    // The table comes first, with one 32-bit number for each tile: a grid of 6 tiles has a table
    // of 24 bytes.
    const size_t table = Grid().Count() * sizeof(std::uint32_t);
    if (packed_.empty()) packed_ = readRange_(0, table).value_or("");
    const auto bounds = TileBounds(packed_, Grid(), tile);
    if (!bounds) return std::nullopt;
    const size_t size = bounds->second - bounds->first;
    // Equal bounds mean a tile without bytes, which is no damage, unlike the nullopt around it.
    if (size == 0) return std::string();
    std::optional<std::string> bytes = readRange_(bounds->first, size);
    if (!bytes || bytes->size() != size) return std::nullopt;
    return bytes;
}

std::optional<std::string> Texture::Packed(Tile tile) const {
    if (damaged_) return std::nullopt;
    std::optional<std::string> bytes = Bytes(tile);
    if (!bytes) SetDamaged();
    return bytes;
}

void Texture::SetDamaged() const {
    if (std::exchange(damaged_, true)) return;
    const std::string why = source.empty() ? fmt::format("A picture of {} x {} pixels is damaged", width, height)
                                           : "The bundle " + source + " is missing or damaged";
    // Found while a frame is drawn: the run ends before the next, with the first such line.
    if (!Runtime::Exists()) return LogError("{}", why);
    Runtime& runtime = Runtime::Current();
    if (!runtime.Failing() && runtime.FailSoon(why)) LogError("{}", why);
}

// False for an empty tile as for a damaged one, but only damage marks the texture.
bool Texture::Decode(Tile tile, Tile::Pixels& pixels) const {
    const std::optional<std::string> bytes = Packed(tile);
    if (!bytes || bytes->empty()) return false;
    if (UnpackTile(*bytes, pixels)) return true;
    SetDamaged();
    return false;
}

std::vector<std::uint8_t> Texture::Decode() const {
    // Starts as zeros, which stay wherever a tile is empty or damaged.
    std::vector<std::uint8_t> page(static_cast<size_t>(width) * height * Tile::kChannels);
    Tile::Pixels pixels;
    for (int top = 0; top < height; top += Tile::kInside) {
        for (int left = 0; left < width; left += Tile::kInside) {
            if (!Decode({0, left / Tile::kInside, top / Tile::kInside}, pixels)) continue;
            const size_t columns = std::min(Tile::kInside, width - left), rows = std::min(Tile::kInside, height - top);
            for (size_t y = 0; y < rows; ++y) {
                // Leaves out the rim around the tile's inner part. Rows lie kSide pixels apart in
                // the tile, but width pixels apart in the page.
                std::copy_n(&pixels[((y + Tile::kRim) * Tile::kSide + Tile::kRim) * Tile::kChannels],
                            columns * Tile::kChannels, &page[((top + y) * width + left) * Tile::kChannels]);
            }
        }
    }
    return page;
}

}  // namespace Engine
