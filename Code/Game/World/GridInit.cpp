/*
 * Builds an island's walk grid by testing the colliders over each cell, and sorts the open cells
 * into a pool of walking targets and a pool of party stands. Awake does this once, after resetting
 * the party keys on the shared board. From then on a draw takes a cell out of its pool's free
 * list, and the caller has to hand it back before it counts as free again. The pools record only
 * who has claimed a destination; whether a cell can be walked on at the moment is kept apart from
 * them, in the grid's tiles.
 */
#include "Game/World/GridInit.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "Engine/AI/Blackboard.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Settings.h"

namespace Game {

using namespace Engine;

namespace {

constexpr int kPartyIsland = 1;
constexpr float kPeopleDepth = 10, kInsectDepth = 11;

constexpr Cell kCentreStand{24, 11};
constexpr Cell kBandStands[] = {{23, 12}, {25, 12}, {23, 10}, {25, 10}};
// These share an edge with the centre stand, while the band stands touch it at the corners.
// CreateGrid strikes them from the stands, so nobody is placed right beside the centre.
constexpr Cell kElbowRoom[] = {{24, 12}, {24, 10}, {23, 11}, {25, 11}};
constexpr Cell kBesideBirthCell{31, 13};
constexpr int kRoomyDraws = 24;

bool Holds(const std::vector<Cell>& cells, Cell cell) { return std::ranges::find(cells, cell) != cells.end(); }

}  // namespace

Cell GridInit::Pool::Pick() const {
    const std::vector<Cell>& cells = free.empty() ? all : free;
    return cells.at(static_cast<size_t>(Random().Int(0, static_cast<int>(cells.size()))));
}

Cell GridInit::Pool::TakeAny() {
    const Cell cell = Pick();
    Take(cell);
    return cell;
}

// Of a few cells drawn at random, the one furthest from those already taken, so that a crowd spreads out.
Cell GridInit::Pool::TakeRoomy() {
    if (free.empty() || free.size() == all.size()) return TakeAny();
    const auto order = [](Cell a, Cell b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); };
    // Returned cells go to the back of the free list, so it has no fixed order; the binary search
    // below needs a sorted copy.
    std::vector<Cell> sorted = free;
    std::ranges::sort(sorted, order);
    std::vector<Cell> taken;
    for (const Cell cell : all) {
        if (!std::ranges::binary_search(sorted, cell, order)) taken.push_back(cell);
    }
    Cell best;
    int bestRoom = -1;
    for (int draw = 0; draw < kRoomyDraws; ++draw) {
        const Cell cell = Pick();
        int room = std::numeric_limits<int>::max();
        for (const Cell other : taken) {
            // Squared distance is enough for comparing. With {8, 9} and {6, 7} taken, a draw of
            // {5, 5} scores 25 and then 5, so its room is 5.
            room = std::min(room, (cell.x - other.x) * (cell.x - other.x) + (cell.y - other.y) * (cell.y - other.y));
        }
        if (room > bestRoom) std::tie(best, bestRoom) = std::tuple{cell, room};
    }
    Take(best);
    return best;
}

bool GridInit::Pool::Take(Cell cell) { return std::erase(free, cell) > 0; }

void GridInit::Pool::Return(Cell cell) {
    // Cells that were never in the pool, such as the landings, are ignored here, so callers may
    // return whatever cell they stand on.
    if (Holds(all, cell) && !Holds(free, cell)) free.push_back(cell);
}

Blackboard& GridInit::SharedBlackboard() { return Blackboard::Shared("tinyman"); }

void GridInit::Load(Settings& settings) {
    settings.Read("unwalkableMask", unwalkableMask);
    settings.Read("activeMask", activeMask);
    settings.Read("sportMask", sportMask);
    settings.Read("musicMask", musicMask);
    settings.Read("sleepMask", sleepMask);
    settings.Read("gridWorldSize", gridWorldSize);
    settings.Read("nodeRadius", nodeRadius);
    settings.Read("islandindex", islandindex);
    settings.Read("spread", spread);
    settings.Expect("nodeRadius", nodeRadius > 0, "must be above 0");
}

void GridInit::Awake() {
    Blackboard& shared = SharedBlackboard();
    shared.Set(kParty, false);
    shared.Set(kPartyCount, 0);
    shared.Set(kSing, false);
    CreateGrid();
    if (islandindex == kPartyIsland) StartParties();
}

void GridInit::CreateGrid() {
    const float nodeDiameter = 2 * nodeRadius;
    // A width of 10 with a radius of 0.25 gives 20 cells. Rounding guards against a quotient that
    // lands just under the whole number.
    const int gridSizeX = RoundToInt(gridWorldSize.x / nodeDiameter);
    const int gridSizeY = RoundToInt(gridWorldSize.y / nodeDiameter);
    grid = PathGrid(gridSizeX, gridSizeY);
    for (int x = 0; x < gridSizeX; ++x) {
        for (int y = 0; y < gridSizeY; ++y) {
            const Cell cell{x, y};
            const Vec2 centre = CentreOf(cell);
            const auto on = [&](const std::string& layer) { return Overlaps(GetNode(), layer, centre, nodeRadius); };
            PathGrid::Tile& tile = grid.At(cell);
            if (on(unwalkableMask)) tile.SetPrice(0);
            // The birth cell and the first stand can be walked over, but they get no price and are
            // in neither pool.
            if (!tile.walkable || cell == kBirthCell || cell == kFirstStand) continue;
            if (on(activeMask)) {
                plist1.free.push_back(cell);
                continue;
            }
            if (on(sportMask)) {
                tile.SetPrice(kDancePrice);
            } else if (on(musicMask)) {
                tile.SetPrice(kMusicPrice);
            } else if (on(sleepMask)) {
                tile.SetPrice(kSleepPrice);
            }
            if (!IsLanding(cell)) plist.free.push_back(cell);
        }
    }
    // This has to come before the lists are copied to all, because an emptied pool draws from all
    // and Return accepts whatever is in it.
    for (const Cell cell : kElbowRoom) plist1.Take(cell);
    plist.all = plist.free;
    plist1.all = plist1.free;
}

Cell GridInit::GetOrginPoint() { return spread ? plist.TakeRoomy() : plist.TakeAny(); }

Cell GridInit::GetTargePoint(Cell current) {
    // While other cells are free, drawing before the return keeps a walker from being sent to the
    // cell it already holds.
    const Cell target = GetOrginPoint();
    ReturnTargePoint(current);
    return target;
}

void GridInit::ReturnTargePoint(Cell cell) {
    if (cell != kBesideBirthCell) plist.Return(cell);
}

void GridInit::GetPoint(Cell cell) { plist.Take(cell); }

void GridInit::ReturnScenePoint(Cell left, Cell door) {
    // If both cells are the same, this order leaves it reserved; the other way round it would end
    // up free.
    ReturnTargePoint(left);
    GetPoint(door);
}

Cell GridInit::GetActivePoint(bool takeCentre) {
    if (takeCentre && plist1.Take(kCentreStand)) return kCentreStand;
    for (const Cell stand : kBandStands) {
        if (plist1.Take(stand)) return stand;
    }
    return plist1.TakeAny();
}

Vec2 GridInit::CentreOf(Cell cell) const {
    const Vec2 corner = GetNode().Position().XY() - gridWorldSize / 2;
    // For a grid 10 wide at x 0 with a radius of 0.25, cell 0 is centred at -5 + 0.25 = -4.75 and
    // cell 19 at -5 + 39 * 0.25 = 4.75.
    return corner + Vec2{static_cast<float>(2 * cell.x + 1), static_cast<float>(2 * cell.y + 1)} * nodeRadius;
}

Vec3 GridInit::GetWoldPoint(Cell cell) const { return WithZ(CentreOf(cell) - Vec2{0, nodeRadius}, kPeopleDepth); }

Vec3 GridInit::GetWoldPoint1(Cell cell) const { return WithZ(CentreOf(cell), kInsectDepth); }

Vec3 GridInit::GetCoinPointByid(Cell cell) const {
    return GetWoldPoint1(cell) + Vec3{Random().Float(-nodeRadius, nodeRadius), Random().Float(-nodeRadius, nodeRadius)};
}

}  // namespace Game
