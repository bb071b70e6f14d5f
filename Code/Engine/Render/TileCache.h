// The one picture texture on the device. It holds the tiles of atlas pages that were drawn last, so the memory that art
// takes depends on the screen and not on how much art there is, and sprites of any atlas share a draw call.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Assets/Tiles.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/DeviceTexture.h"

namespace Engine {

class Texture;

class TileCache {
public:
    // Its width and height, and its rows at first. Most screens need no more than those, and the device clears a new
    // texture, which makes all of its memory taken. When the tiles seen lately do not fit, it grows on another thread,
    // which would otherwise stall the frame that needs the room, and the frames until then are drawn coarser.
    static constexpr int kSide = 4096, kFirstRows = kSide / 2;
    static constexpr int kSlots = (kSide / Tile::kSide) * (kSide / Tile::kSide);
    static constexpr int kFirstSlots = kSlots / (kSide / kFirstRows);
    // While the camera flies in, this many tiles a frame replace coarser ones; the others wait for the next frames.
    static constexpr int kSharpenedAFrame = 16;

    // Where a tile shows anything, in its page's full-size pixels, along x, y, x + y and x - y. Drawing beyond it
    // changes nothing, even with the filtering.
    struct Ink {
        std::array<float, 4> least{}, most{};
    };
    // Where a tile that is not opaque all over hides what lies behind, in its page's full-size pixels: in each band of
    // its rows, the widest run of columns that is opaque, with room for the filtering. A band may be empty.
    static constexpr int kSolidBands = 4;
    using Solid = std::array<Rect, kSolidBands>;
    // Takes a page's full-size pixels to the cache's texture coordinates.
    struct Placed {
        Vec2 origin, scale;
        const Ink* ink = nullptr;
        bool opaque = false;  // all over, so that it hides what lies behind
        const Solid* solid = nullptr;
    };

    explicit TileCache(Graphics& graphics);
    ~TileCache();

    Graphics::TextureId Id() const { return texture_.Id(); }

    void BeginFrame();
    // The level for art that is drawn with so many of its pixels to one of the screen.
    int LevelFor(float shrink) const;
    // Whether such art would take a finer level if the cache were less crowded.
    bool Refines(float shrink) const;
    // Loads the tile if need be. None when it shows nothing, or when this frame's tiles fill the cache.
    std::optional<Placed> Use(const Texture& texture, Tile tile, bool refines = false);
    // Whether an area of a page, in its full-size pixels, is known to hide what lies behind it.
    bool IsOpaque(const Texture& texture, const Rect& area) const;
    // False when the frame's tiles did not fit, or a tile turned out damaged. It is then to be gathered again, and will
    // take coarser tiles if they did not fit.
    bool EndFrame();
    // Whether the last frame had every tile as fine as it wanted it, and no coarser for want of the room that the
    // texture is growing to give.
    bool Sharp() const { return sharp_ && !waitsForRoom_; }

private:
    using SlotsOfPage = std::vector<int>;  // for each of its tiles
    // Columns of a tile's row, its rim included, from `first` to `last`, that are opaque.
    struct Run {
        std::uint8_t first = 0, last = 0;
    };
    struct Slot {
        std::shared_ptr<SlotsOfPage> page;
        int tile = 0;
        long lastDrawn = 0;
        Ink ink;
        bool opaque = false;
        Solid solid;
        // Row y's opaque runs are `runs[rowStarts[y]]` up to the next row's. Few rows have more than one or two, so
        // this takes a fraction of the room of a bit for each pixel.
        std::array<std::uint16_t, Tile::kSide + 1> rowStarts{};
        std::vector<Run> runs;
        long drawnPlainly = 0, drawnRefining = 0;  // the last frames in which art that refines did not, or did, use it
    };

    // A frame's first tiles are unpacked at once. Those beyond kSharpenedAFrame, which the coarsest level and stand-ins
    // for finer ones take, are unpacked on other threads while the frame is gathered, and placed by the time it ends.
    // Until then such a tile is drawn whole and hides nothing, which changes no pixel, only how many are drawn.
    struct Loading;
    class Loads;
    enum When { kNow, kAhead };
    void Load(const Texture& texture, Tile tile);
    // False for a tile that did not unpack, which is then left out.
    bool Place(const Loading& loading);
    bool FinishLoads();
    bool IsOpaque(const Texture& texture, const Rect& area, int level) const;
    Placed Draw(int slot, Tile tile, bool refines = false);
    // Asks for the texture's other rows, unless it has them, or has failed to get them. True when they came now.
    bool Grow();
    void TakeGrowth();

    Graphics& graphics_;
    DeviceTexture texture_;
    std::vector<Slot> slots_;  // for the whole height, of which the first `usable_` are there so far
    int usable_ = kFirstSlots;
    enum class Room { kFirst, kGrowing, kWhole, kFailed };
    Room room_ = Room::kFirst;
    bool waitsForRoom_ = false;  // drawn coarser while the texture grows
    long frame_ = 0;
    int drawn_ = 0, loaded_ = 0;  // tiles, in this frame
    int wanted_ = 0;              // the most tiles that this frame would take one step less coarse
    bool sharp_ = true, overflowed_ = false;
    float coarseness_ = 1;  // above 1 only on a screen so large that its tiles would not fit
    std::unique_ptr<Loading> now_;
    std::unique_ptr<Loads> loads_;
    bool damaged_ = false;  // a tile of this frame did not unpack
};

}  // namespace Engine
