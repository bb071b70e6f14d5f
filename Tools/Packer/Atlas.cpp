/*
 * Packs the pictures of an atlas into as few and as small pages as its search finds, and describes
 * them in a text index. BuildAtlas renders each distinct picture, merges those with equal pixels,
 * and fills page after page until no cell waits. For each page TightestLayout tries several widths
 * through Arrange, which keeps track of the free room with Occupy. Stamp then copies the pixels,
 * and the index tells where each sprite lies.
 */
#include "Packer/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Engine/Assets/Tiles.h"
#include "Packer/Support.h"

namespace Packer {
namespace {

constexpr int kMaxPage = 4096;
// Edge pixels are repeated this far and cells lie on multiples of it, so that no level of a page mixes neighbours.
constexpr int kGutter = 1 << (Engine::Tile::kLevels - 1);

// Integer division does the rounding: with a gutter of 8, 13 becomes 20 / 8 * 8 = 16, and 16 stays
// 16.
int RoundUp(int pixels) { return (pixels + kGutter - 1) / kGutter * kGutter; }

struct Cell {
    // Both terms are multiples of the gutter, so cells set side by side from 0 stay aligned.
    int Width() const { return RoundUp(raster.width) + 2 * kGutter; }
    int Height() const { return RoundUp(raster.height) + 2 * kGutter; }

    Raster raster;
    // Where the raster's own first pixel lies on the page, inside the gutter, unlike Layout::Spot,
    // which gives the cell's outer corner.
    int page = 0, x = 0, y = 0;
};

struct Layout {
    struct Spot {
        Cell* cell;
        int x, y;
    };
    // More cells first, then the smaller page.
    auto Rank() const { return std::pair(leftOver.size(), width * height); }

    std::vector<Spot> spots;
    std::vector<Cell*> leftOver;
    int width = 0, height = 0;
};

// A free rectangle, with right and bottom just past its last pixel. Free rectangles may overlap
// each other.
struct Space {
    bool Holds(const Space& other) const {
        return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
    }
    int left, top, right, bottom;
};

// Keeps `spaces` the set of all largest free rectangles.
void Occupy(std::vector<Space>& spaces, const Space& used) {
    std::vector<Space> parts;
    std::erase_if(spaces, [&](const Space& space) {
        // Rectangles that merely touch do not overlap, and such a space is kept as it is.
        if (used.left >= space.right || used.right <= space.left || used.top >= space.bottom ||
            used.bottom <= space.top) {
            return false;
        }
        // What is left of a space is up to four strips, each at its full length. Taking 30 by 20
        // from the corner of 100 by 100 leaves {30, 0, 100, 100} and {0, 20, 100, 100}, which
        // share a corner.
        if (used.left > space.left) parts.push_back({space.left, space.top, used.left, space.bottom});
        if (used.right < space.right) parts.push_back({used.right, space.top, space.right, space.bottom});
        if (used.top > space.top) parts.push_back({space.left, space.top, space.right, used.top});
        if (used.bottom < space.bottom) parts.push_back({space.left, used.bottom, space.right, space.bottom});
        return true;
    });
    while (!parts.empty()) {
        // The part leaves the list before it is compared, so it cannot hold itself. Of two equal
        // parts the first is dropped and the second is kept.
        const Space part = parts.back();
        parts.pop_back();
        const auto holds = [&](const Space& other) { return other.Holds(part); };
        if (std::ranges::none_of(spaces, holds) && std::ranges::none_of(parts, holds)) spaces.push_back(part);
    }
}

// Puts each cell as high as it fits.
Layout Arrange(const std::vector<Cell*>& cells, int pageWidth) {
    Layout layout;
    std::vector<Space> spaces{{0, 0, pageWidth, kMaxPage}};
    for (Cell* cell : cells) {
        const Space* best = nullptr;
        for (const Space& space : spaces) {
            if (space.right - space.left < cell->Width() || space.bottom - space.top < cell->Height()) continue;
            // The topmost space wins, and among equally high ones the leftmost.
            if (!best || std::pair(space.top, space.left) < std::pair(best->top, best->left)) best = &space;
        }
        if (!best) {
            // Later, smaller cells are still tried on this page.
            layout.leftOver.push_back(cell);
            continue;
        }
        // Copied out of `best` before Occupy changes the vector that it points into.
        const Space used{best->left, best->top, best->left + cell->Width(), best->top + cell->Height()};
        layout.spots.push_back({cell, used.left, used.top});
        // The page shrinks to what is used and may end up narrower than pageWidth.
        layout.width = std::max(layout.width, used.right);
        layout.height = std::max(layout.height, used.bottom);
        Occupy(spaces, used);
    }
    return layout;
}

Layout TightestLayout(const std::vector<Cell*>& cells) {
    double area = 0;
    int widest = 0;
    for (const Cell* cell : cells) {
        area += cell->Width() * cell->Height();
        // No width tried below is less than this, so the widest cell has room in each try.
        widest = std::max(widest, cell->Width());
    }
    Layout best = Arrange(cells, kMaxPage);
    // A stretch of 1.0 aims at a square page: an area of 1000000 gives a width of 1000, and 0.7
    // gives 700. 0.0 falls to the widest cell, the narrowest page possible.
    for (const double stretch : {0.0, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.35, 1.5}) {
        Layout layout = Arrange(cells, std::clamp(int(std::sqrt(area) * stretch), widest, kMaxPage));
        // A tie keeps the earlier layout, so equal input gives equal pages.
        if (layout.Rank() < best.Rank()) best = std::move(layout);
    }
    return best;
}

void Stamp(Raster& page, const Cell& cell) {
    const Raster& raster = cell.raster;
    // Starts before the raster, since cell.x and cell.y already lie past the gutter. With a gutter
    // of 8 and a raster 10 wide, x runs from -8 to 23: up to 0 it reads column 0, and from 9 on
    // column 9.
    for (int y = -kGutter; y < cell.Height() - kGutter; ++y) {
        for (int x = -kGutter; x < cell.Width() - kGutter; ++x) {
            std::memcpy(page.At(cell.x + x, cell.y + y),
                        raster.At(std::clamp(x, 0, raster.width - 1), std::clamp(y, 0, raster.height - 1)),
                        Raster::kChannels);
        }
    }
}

}  // namespace

std::string AtlasRecipe(const std::string& name, const std::map<std::string, SpriteSource>& sprites) {
    std::string recipe = "tiled atlas " + name;
    // The map is sorted by path, so the recipe does not depend on the order in which sprites were
    // added.
    for (const auto& [path, sprite] : sprites) {
        recipe += fmt::format("\n{} {} {}", path, sprite.picture.Key(), fmt::join(sprite.slice, " "));
    }
    return recipe;
}

std::vector<ZipEntry> BuildAtlas(const std::string& name, const std::map<std::string, SpriteSource>& sprites,
                                 const Cache& cache) {
    std::vector<const Picture*> pictures;
    std::map<std::string, size_t> indexOfKey;
    for (const auto& [path, sprite] : sprites) {
        // Sprites with the same picture key share one picture. emplace succeeds just for the first
        // of them, and its index is the picture's place in the vector.
        if (indexOfKey.emplace(sprite.picture.Key(), pictures.size()).second) pictures.push_back(&sprite.picture);
    }
    // Sized once and not again, because pointers to its elements are kept below.
    std::vector<Cell> cells(pictures.size());
    // Each task writes to its own cell, so they need no lock.
    InParallel(cells.size(), [&](size_t index) { cells[index].raster = pictures[index]->Render(cache); });

    // Different sources may still give the same pixels.
    std::vector<Cell*> waiting;
    // Runs parallel to `cells`: for each picture, the cell whose pixels stand for it, either its
    // own or an earlier twin.
    std::vector<const Cell*> shownBy;
    for (Cell& cell : cells) {
        const auto twin = std::ranges::find_if(waiting, [&](const Cell* other) {
            // Equal width and equally many pixels imply equal height.
            return other->raster.width == cell.raster.width && other->raster.pixels == cell.raster.pixels;
        });
        shownBy.push_back(twin == waiting.end() ? waiting.emplace_back(&cell) : *twin);
    }
    // The tallest go first, which suits filling from the top. Being stable, the sort keeps equal
    // heights in a repeatable order.
    std::ranges::stable_sort(waiting, std::greater(), &Cell::Height);

    std::vector<ZipEntry> entries;
    std::string index;
    while (!waiting.empty()) {
        const Layout layout = TightestLayout(waiting);
        Raster page(layout.width, layout.height);
        for (const auto& [cell, x, y] : layout.spots) {
            // Page numbers are places in `entries`, which holds nothing but pages until the index
            // is added at the end.
            cell->page = int(entries.size());
            cell->x = x + kGutter;
            cell->y = y + kGutter;
            Stamp(page, *cell);
        }
        entries.push_back({fmt::format("{}/{}.tiles", name, entries.size()),
                           Engine::PackTiles({page.width, page.height}, page.pixels)});
        index += fmt::format("page {} {}\n", page.width, page.height);
        // The cells left over are still sorted by height.
        waiting = layout.leftOver;
    }
    for (const auto& [path, sprite] : sprites) {
        const size_t at = indexOfKey.at(sprite.picture.Key());
        const Cell& cell = *shownBy[at];
        // The box comes from the sprite's own raster, not from its twin's, as equal pixels may
        // belong to different boxes.
        const Box& box = cells[at].raster.box;
        // The last two numbers of the box tell how far the origin lies from its left and bottom
        // edges, with y pointing down: x -50, y -30, 100 by 60 gives 50 and 30.
        index += fmt::format("sprite {} {} {} {} {} {:g} {:g} {:g} {:g} {} {}\n", cell.page, cell.x, cell.y,
                             cell.raster.width, cell.raster.height, box.width, box.height, -box.x, box.y + box.height,
                             fmt::join(sprite.slice, " "), path);
    }
    entries.push_back({name + ".atlas", index});
    return entries;
}

}  // namespace Packer
