// One page of an atlas. It is not even read until something draws it, and then read and decoded tile by tile.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/Tiles.h"

namespace Engine {

class Texture {
public:
    // `read` gives the page as PackTiles wrote it.
    Texture(int width, int height, std::function<std::string()> read);
    // `read` gives so many bytes of that page from an offset, or none when it cannot.
    using RangeReader = std::function<std::optional<std::string>(size_t offset, size_t size)>;
    Texture(int width, int height, RangeReader read);

    TileGrid Grid() const { return {width, height}; }
    // False for a tile that shows nothing. A damaged page is logged once, is clear from then on, and fails the run.
    bool Decode(Tile tile, Tile::Pixels& pixels) const;
    // Decode in two steps, so that UnpackTile may run on another thread: the tile's bytes, empty for a tile that shows
    // nothing and none for a damaged page; and, if they do not unpack, the news that the page is damaged.
    std::optional<std::string> Packed(Tile tile) const;
    void SetDamaged() const;
    // The whole page at full size: premultiplied RGBA, rows from the top.
    std::vector<std::uint8_t> Decode() const;

    const int width;
    const int height;
    // The file of the bundle that holds it, for the news that it is damaged.
    std::string source;
    // The renderer's note of where it keeps the tiles.
    mutable std::shared_ptr<void> handle;

private:
    std::optional<std::string> Bytes(Tile tile) const;

    mutable std::function<std::string()> read_;  // until it has been called
    RangeReader readRange_;
    mutable std::string packed_;  // the whole page, or only its table of where the tiles end
    mutable bool damaged_ = false;
};

}  // namespace Engine
