#include "Engine/Render/TileCache.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <span>
#include <thread>
#include <unordered_set>

#include "Engine/Assets/Texture.h"

namespace Engine {
namespace {

// In place of a slot.
constexpr int kAbsent = -1, kClear = -2;

constexpr int kAlpha = 3, kOpaque = 255;
constexpr int kSlotsAcross = TileCache::kSide / Tile::kSide;
// A level is left once the next would not be magnified. Not at 2 exactly, where much of the interface is drawn.
constexpr float kMostShrink = 2.1f;
constexpr float kCoarsenessStep = 1.25f, kMostCoarseness = 8;
// A tile unseen for this many frames makes room before the texture grows, as the loading window's do, and the
// stand-ins that a page took while it sharpened.
constexpr long kStaleFrames = 30;
// Tiles on their way at once, and the threads that unpack them besides the one that draws.
constexpr size_t kInFlight = 32;
constexpr unsigned kMostHelpers = 3;

// A row of a tile, a bit for each pixel, the first pixel in the lowest bit of the first word.
constexpr int kWord = 64;
using Words = std::array<std::uint64_t, Tile::kSide / kWord>;

// The first pixel from `from` on that is opaque, or clear; the tile's side if there is none.
int NextBit(const Words& words, int from, bool opaque) {
    for (int index = from / kWord; index < std::ssize(words); ++index) {
        std::uint64_t word = opaque ? words[index] : ~words[index];
        if (index == from / kWord) word &= ~std::uint64_t{0} << (from % kWord);
        if (word != 0) return index * kWord + std::countr_zero(word);
    }
    return Tile::kSide;
}

int LevelAt(float shrink, float coarseness) {
    int level = 0;
    for (shrink *= coarseness; shrink > kMostShrink && level + 1 < Tile::kLevels; shrink /= 2) ++level;
    return level;
}

int LeftOf(int slot) { return slot % kSlotsAcross * Tile::kSide; }
int TopOf(int slot) { return slot / kSlotsAcross * Tile::kSide; }

// Of the pixels that are not clear. The filtering reaches one pixel along x and y, and so two along a diagonal.
TileCache::Ink InkOf(const Tile::Pixels& pixels, Tile tile) {
    std::array<int, 4> least, most;
    least.fill(std::numeric_limits<int>::max());
    most.fill(std::numeric_limits<int>::min());
    // Within a row all four measures are least at its first pixel that shows and most at its last.
    const auto shows = [&](int x, int y) {
        std::uint32_t pixel;
        std::memcpy(&pixel, &pixels[(static_cast<size_t>(y) * Tile::kSide + x) * Tile::kChannels], sizeof pixel);
        return pixel != 0;
    };
    for (int y = 0; y < Tile::kSide; ++y) {
        int first = 0, last = Tile::kSide - 1;
        while (first < Tile::kSide && !shows(first, y)) ++first;
        if (first == Tile::kSide) continue;
        while (!shows(last, y)) --last;
        const std::array<int, 4> low{first, y, first + y, first - y}, high{last, y, last + y, last - y};
        for (size_t i = 0; i < low.size(); ++i) {
            least[i] = std::min(least[i], low[i]);
            most[i] = std::max(most[i], high[i]);
        }
    }
    const float scale = static_cast<float>(1 << tile.level);
    const Vec2 start{static_cast<float>(tile.column * Tile::kInside - Tile::kRim) + 0.5f,
                     static_cast<float>(tile.row * Tile::kInside - Tile::kRim) + 0.5f};
    const std::array<float, 4> offset{start.x, start.y, start.x + start.y, start.x - start.y};
    TileCache::Ink ink;
    for (size_t i = 0; i < offset.size(); ++i) {
        const float reach = i < 2 ? 1 : 2;
        ink.least[i] = (static_cast<float>(least[i]) + offset[i] - reach) * scale;
        ink.most[i] = (static_cast<float>(most[i]) + offset[i] + reach) * scale;
    }
    return ink;
}

using OpaqueRows = std::array<std::bitset<Tile::kSide>, Tile::kSide>;

// Also as words, from which runs are quickly found.
OpaqueRows OpaqueOf(const Tile::Pixels& pixels, std::array<Words, Tile::kSide>& words) {
    OpaqueRows rows;
    for (int y = 0; y < Tile::kSide; ++y) {
        // Gathered a word at a time rather than bit by bit.
        std::bitset<Tile::kSide> row;
        for (int x = Tile::kSide - kWord; x >= 0; x -= kWord) {
            std::uint64_t word = 0;
            const std::uint8_t* alpha = &pixels[(static_cast<size_t>(y) * Tile::kSide + x) * Tile::kChannels + kAlpha];
            for (int i = 0; i < kWord; ++i) word |= std::uint64_t{alpha[i * Tile::kChannels] == kOpaque} << i;
            row = row << kWord | std::bitset<Tile::kSide>(word);
            words[y][x / kWord] = word;
        }
        rows[y] = row;
    }
    return rows;
}

// Texel i of a tile has its middle at `start + i + 0.5` in the pixels of its level.
Vec2 StartOf(Tile tile) {
    return {static_cast<float>(tile.column * Tile::kInside - Tile::kRim),
            static_cast<float>(tile.row * Tile::kInside - Tile::kRim)};
}

// A point between the middles of two opaque texels, along both axes, is filtered from opaque texels alone.
TileCache::Solid SolidOf(const OpaqueRows& opaque, Tile tile) {
    constexpr int kBandRows = Tile::kSide / TileCache::kSolidBands;
    const float scale = static_cast<float>(1 << tile.level);
    const Vec2 start = StartOf(tile);
    TileCache::Solid solid{};
    for (int band = 0; band < TileCache::kSolidBands; ++band) {
        // Each band shares its last row with the next, so that their areas meet.
        const int top = band * kBandRows, bottom = std::min(top + kBandRows, Tile::kSide - 1);
        std::bitset<Tile::kSide> columns = opaque[top];
        for (int row = top + 1; row <= bottom; ++row) columns &= opaque[row];
        int best = 0, bestEnd = 0;
        for (int column = 0, run = 0; column < Tile::kSide; ++column) {
            run = columns[column] ? run + 1 : 0;
            if (run > best) best = run, bestEnd = column;
        }
        if (best < 2) continue;
        const float left = start.x + static_cast<float>(bestEnd - best + 1) + 0.5f;
        const float right = start.x + static_cast<float>(bestEnd) + 0.5f;
        solid[band] = {{left * scale, (start.y + static_cast<float>(top) + 0.5f) * scale},
                       {right * scale, (start.y + static_cast<float>(bottom) + 0.5f) * scale}};
    }
    return solid;
}

// What a tile is taken to show until it has been unpacked: everything, and it hides nothing. That changes no pixel of
// the picture, only how many are drawn.
constexpr TileCache::Ink kShowsEverywhere{
    .least = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
              std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()},
    .most = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
             std::numeric_limits<float>::max()}};

}  // namespace

struct TileCache::Loading {
    int slot = 0;
    const Texture* texture = nullptr;
    Tile tile;
    std::string packed;
    // Worked out on whichever thread unpacks it.
    bool unpacked = false;
    Tile::Pixels pixels;
    Ink ink;
    bool allOpaque = false;
    Solid solid;
    std::array<std::uint16_t, Tile::kSide + 1> rowStarts{};
    std::vector<Run> runs;

    void Unpack() {
        unpacked = UnpackTile(packed, pixels);
        if (!unpacked) return;
        ink = InkOf(pixels, tile);
        std::array<Words, Tile::kSide> words;
        const OpaqueRows opaque = OpaqueOf(pixels, words);
        allOpaque = std::ranges::all_of(opaque, [](const auto& row) { return row.all(); });
        solid = allOpaque ? Solid{} : SolidOf(opaque, tile);
        runs.clear();
        for (int y = 0; y < Tile::kSide; ++y) {
            rowStarts[y] = static_cast<std::uint16_t>(runs.size());
            for (int first = NextBit(words[y], 0, true); first < Tile::kSide;) {
                const int end = NextBit(words[y], first, false);
                runs.push_back({static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(end - 1)});
                first = NextBit(words[y], end, true);
            }
        }
        rowStarts[Tile::kSide] = static_cast<std::uint16_t>(runs.size());
    }
};

// The tiles on their way, oldest first, unpacked by helper threads in that order. The thread that draws unpacks those
// that no helper has taken yet when it needs them, so that a machine with one processor loses nothing.
class TileCache::Loads {
public:
    Loads() {
        const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, kMostHelpers + 1) - 1;
        for (unsigned i = 0; i < helpers; ++i) helpers_.emplace_back([this] { Help(); });
    }
    Loads(const Loads&) = delete;
    Loads& operator=(const Loads&) = delete;
    ~Loads() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        helpers_.clear();
    }

    bool Full() const { return count_ == kInFlight; }
    bool Empty() const { return count_ == 0; }

    void Start(int slot, const Texture& texture, Tile tile, std::string packed) {
        std::unique_ptr<Loading>& kept = ring_[(first_ + count_) % kInFlight];
        if (!kept) kept = std::make_unique<Loading>();
        kept->slot = slot;
        kept->texture = &texture;
        kept->tile = tile;
        kept->packed = std::move(packed);
        {
            const std::scoped_lock lock(mutex_);
            queue_.push_back(kept.get());
        }
        wake_.notify_one();
        ++count_;
    }

    // The oldest, once unpacked. It stays as it is until the next Start.
    const Loading& FinishOldest() {
        const Loading* oldest = ring_[first_].get();
        std::unique_lock lock(mutex_);
        while (!done_.contains(oldest)) {
            if (queue_.empty()) {
                finished_.wait(lock);
                continue;
            }
            UnpackNext(lock);
        }
        done_.erase(oldest);
        first_ = (first_ + 1) % kInFlight;
        --count_;
        return *oldest;
    }

private:
    void Help() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            UnpackNext(lock);
            finished_.notify_all();
        }
    }

    // Takes the first tile not yet taken, and unpacks it without holding the lock.
    void UnpackNext(std::unique_lock<std::mutex>& lock) {
        Loading* next = queue_.front();
        queue_.pop_front();
        lock.unlock();
        next->Unpack();
        lock.lock();
        done_.insert(next);
    }

    // Only the thread that draws uses these.
    std::array<std::unique_ptr<Loading>, kInFlight> ring_;
    size_t first_ = 0, count_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<Loading*> queue_;  // not yet taken
    std::unordered_set<const Loading*> done_;
    bool stopping_ = false;
    std::vector<std::jthread> helpers_;
};

TileCache::TileCache(Graphics& graphics)
    : graphics_(graphics), texture_(graphics, Graphics::Format::Picture, kSide, kSide, kFirstRows), slots_(kSlots) {}

TileCache::~TileCache() = default;

bool TileCache::Grow() {
    if (room_ == Room::kFirst) {
        graphics_.Grow(Id());
        room_ = Room::kGrowing;
    }
    const int before = usable_;
    TakeGrowth();
    return usable_ > before;
}

// Texture coordinates span the whole height from the start, so that what was placed stays right when it grows.
void TileCache::TakeGrowth() {
    if (room_ != Room::kGrowing) return;
    const Graphics::Growth growth = graphics_.Grown(Id());
    if (growth == Graphics::Growth::Growing) return;
    if (growth == Graphics::Growth::Grown) {
        usable_ = kSlots;
        room_ = Room::kWhole;
    } else {
        room_ = Room::kFailed;
        waitsForRoom_ = false;
    }
}

void TileCache::BeginFrame() {
    TakeGrowth();
    ++frame_;
    drawn_ = loaded_ = wanted_ = 0;
    sharp_ = true;
    overflowed_ = false;
}

int TileCache::LevelFor(float shrink) const { return LevelAt(shrink, coarseness_); }

bool TileCache::Refines(float shrink) const {
    return coarseness_ > 1 &&
           LevelAt(shrink, std::max(coarseness_ / kCoarsenessStep, 1.0f)) < LevelAt(shrink, coarseness_);
}

std::optional<TileCache::Placed> TileCache::Use(const Texture& texture, Tile tile, bool refines) {
    const TileGrid grid = texture.Grid();
    if (!texture.handle) texture.handle = std::make_shared<SlotsOfPage>(grid.Count(), kAbsent);
    const SlotsOfPage& page = *static_cast<SlotsOfPage*>(texture.handle.get());
    const int& slot = page[grid.Index(tile)];
    if (slot == kAbsent && loaded_ >= kSharpenedAFrame) {
        for (Tile coarser = tile.Coarser(); coarser.level < Tile::kLevels; coarser = coarser.Coarser()) {
            const int standIn = page[grid.Index(coarser)];
            if (standIn < 0) continue;
            sharp_ = false;
            return Draw(standIn, coarser);
        }
        // With none there, the coarsest tile is loaded in its place, for it stands in for sixteen full ones.
        if (tile.level + 1 < Tile::kLevels) {
            const int shift = Tile::kLevels - 1 - tile.level;
            const Tile coarsest{Tile::kLevels - 1, tile.column >> shift, tile.row >> shift};
            const int& standIn = page[grid.Index(coarsest)];
            if (standIn == kAbsent) Load(texture, coarsest);
            sharp_ = false;
            if (standIn < 0) return std::nullopt;
            return Draw(standIn, coarsest);
        }
    }
    if (slot == kAbsent) Load(texture, tile);
    if (slot < 0) return std::nullopt;
    return Draw(slot, tile, refines);
}

void TileCache::Load(const Texture& texture, Tile tile) {
    const When when = loaded_ < kSharpenedAFrame ? kNow : kAhead;
    if (drawn_ == usable_ && !Grow()) {
        overflowed_ = true;
        return;
    }
    const auto page = std::static_pointer_cast<SlotsOfPage>(texture.handle);
    const int index = texture.Grid().Index(tile);
    std::optional<std::string> packed = texture.Packed(tile);
    bool shows = packed && !packed->empty();
    if (shows && when == kNow) {
        if (!now_) now_ = std::make_unique<Loading>();
        now_->texture = &texture;
        now_->tile = tile;
        now_->packed = std::move(*packed);
        now_->Unpack();
        shows = now_->unpacked;
        if (!shows) texture.SetDamaged();
    }
    if (!shows) {
        (*page)[index] = kClear;
        return;
    }
    const auto leastSeen = [&] {
        return std::ranges::min_element(slots_.begin(), slots_.begin() + usable_, {}, &Slot::lastDrawn);
    };
    auto oldest = leastSeen();
    if (oldest->page && frame_ - oldest->lastDrawn < kStaleFrames && Grow()) oldest = leastSeen();
    if (oldest->page) (*oldest->page)[oldest->tile] = kAbsent;
    *oldest = {page, index, 0, kShowsEverywhere};
    const int slot = (*page)[index] = static_cast<int>(oldest - slots_.begin());
    ++loaded_;
    if (when == kNow) {
        now_->slot = slot;
        Place(*now_);
        return;
    }
    if (!loads_) loads_ = std::make_unique<Loads>();
    if (loads_->Full() && !Place(loads_->FinishOldest())) damaged_ = true;
    loads_->Start(slot, texture, tile, std::move(*packed));
}

bool TileCache::Place(const Loading& loading) {
    Slot& slot = slots_[loading.slot];
    if (!loading.unpacked) {
        loading.texture->SetDamaged();
        (*slot.page)[slot.tile] = kClear;
        slot = {};
        return false;
    }
    graphics_.UpdateTexture(Id(), {LeftOf(loading.slot), TopOf(loading.slot), Tile::kSide, Tile::kSide},
                            loading.pixels.data());
    slot.ink = loading.ink;
    slot.rowStarts = loading.rowStarts;
    slot.runs = loading.runs;
    slot.opaque = loading.allOpaque;
    slot.solid = loading.solid;
    return true;
}

// A tile that did not unpack was drawn from its slot, so the frame is gathered again without it.
bool TileCache::FinishLoads() {
    while (loads_ && !loads_->Empty()) {
        if (!Place(loads_->FinishOldest())) damaged_ = true;
    }
    return !std::exchange(damaged_, false);
}

bool TileCache::IsOpaque(const Texture& texture, const Rect& area) const {
    // Any level that is here can tell, given room all round for the filtering of the coarsest.
    constexpr Vec2 kSpare{1 << Tile::kLevels, 1 << Tile::kLevels};
    for (int level = 0; level < Tile::kLevels; ++level) {
        if (IsOpaque(texture, {area.min - kSpare, area.max + kSpare}, level)) return true;
    }
    return false;
}

bool TileCache::IsOpaque(const Texture& texture, const Rect& area, int level) const {
    const auto* page = static_cast<const SlotsOfPage*>(texture.handle.get());
    if (!page) return false;
    const TileGrid grid = texture.Grid();
    const int left = RoundToInt(area.min.x) >> level, right = RoundToInt(area.max.x) >> level;
    const int top = RoundToInt(area.min.y) >> level, bottom = RoundToInt(area.max.y) >> level;
    if (left < 0 || top < 0 || right >= grid.width >> level || bottom >= grid.height >> level) return false;
    for (int column = left / Tile::kInside; column <= right / Tile::kInside; ++column) {
        const int start = column * Tile::kInside;
        const int first = std::max(left - start, 0), last = std::min(right - start, Tile::kInside - 1);
        const int from = first + Tile::kRim, to = last + Tile::kRim;
        for (int y = top; y <= bottom; ++y) {
            const int slot = (*page)[grid.Index({level, column, y / Tile::kInside})];
            if (slot < 0) return false;
            const Slot& held = slots_[slot];
            const int row = y % Tile::kInside + Tile::kRim;
            const auto runs =
                std::span(held.runs).subspan(held.rowStarts[row], held.rowStarts[row + 1] - held.rowStarts[row]);
            if (std::ranges::none_of(runs, [&](Run run) { return run.first <= from && run.last >= to; })) return false;
        }
    }
    return true;
}

TileCache::Placed TileCache::Draw(int slot, Tile tile, bool refines) {
    Slot& held = slots_[slot];
    if (held.lastDrawn != frame_) ++drawn_;
    held.lastDrawn = frame_;
    // One step finer, art that refines takes the four tiles of the next level in place of this one.
    long& counted = refines ? held.drawnRefining : held.drawnPlainly;
    if (counted != frame_) wanted_ += refines ? 4 : 1;
    counted = frame_;
    const Vec2 origin{static_cast<float>(LeftOf(slot) + Tile::kRim - tile.column * Tile::kInside),
                      static_cast<float>(TopOf(slot) + Tile::kRim - tile.row * Tile::kInside)};
    const float side = static_cast<float>(kSide), levelSize = static_cast<float>(1 << tile.level);
    return {origin / side,
            {1 / (side * levelSize), 1 / (side * levelSize)},
            &slots_[slot].ink,
            slots_[slot].opaque,
            &slots_[slot].solid};
}

bool TileCache::EndFrame() {
    if (!FinishLoads()) return false;
    if (overflowed_ && room_ == Room::kGrowing) waitsForRoom_ = true;
    if (overflowed_ && coarseness_ < kMostCoarseness) {
        coarseness_ *= kCoarsenessStep;
        return false;
    }
    // A finer level has up to four times the tiles, so neither leads straight back into an overflow.
    const bool finer = sharp_ && (drawn_ < usable_ / 4 || wanted_ <= usable_);
    if (finer) coarseness_ = std::max(coarseness_ / kCoarsenessStep, 1.0f);
    // Once it has grown, until the art is as fine as the whole texture allows.
    if (room_ != Room::kGrowing && (coarseness_ == 1 || (sharp_ && !finer))) waitsForRoom_ = false;
    return true;
}

}  // namespace Engine
