#include "Engine/AI/PathGrid.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <queue>
#include <tuple>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

int OctileDistance(Cell a, Cell b) {
    constexpr int kStraight = 10, kDiagonal = 14;
    const int across = std::abs(a.x - b.x), up = std::abs(a.y - b.y);
    return kDiagonal * std::min(across, up) + kStraight * std::abs(across - up);
}

// A cell waiting to be explored. Ties are broken all the way, so that every standard library finds the same path.
struct Candidate {
    int total, remaining;
    Cell cell;
    bool operator<(const Candidate& o) const {
        return std::tie(total, remaining, cell.x, cell.y) > std::tie(o.total, o.remaining, o.cell.x, o.cell.y);
    }
};

}  // namespace

PathGrid::PathGrid(int width, int height)
    : width_(width), height_(height), tiles_(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

unsigned PathGrid::Index(Cell cell) const {
    if (!Contains(cell)) Panic(fmt::format("cell ({}, {}) is off the grid", cell.x, cell.y));
    return static_cast<unsigned>(cell.y * width_ + cell.x);
}

std::vector<Cell> PathGrid::FindPath(Cell start, Cell target) const {
    if (!Contains(start) || !Contains(target) || !At(target).walkable) return {};
    std::vector<int> cost(tiles_.size(), std::numeric_limits<int>::max());
    std::vector<Cell> cameFrom(tiles_.size());
    std::priority_queue<Candidate> open;
    cost[Index(start)] = 0;
    open.push({0, 0, start});

    while (!open.empty() && open.top().cell != target) {
        const Cell here = open.top().cell;
        open.pop();
        for (int neighbour = 0; neighbour < 9; ++neighbour) {
            const Cell next{here.x + neighbour % 3 - 1, here.y + neighbour / 3 - 1};
            if (!Contains(next) || !At(next).walkable) continue;
            const int reached = cost[Index(here)] + OctileDistance(here, next);
            if (reached >= cost[Index(next)]) continue;
            cost[Index(next)] = reached;
            cameFrom[Index(next)] = here;
            const int remaining = OctileDistance(next, target);
            open.push({reached + remaining, remaining, next});
        }
    }
    if (open.empty()) return {};

    std::vector<Cell> path;
    for (Cell cell = target; cell != start; cell = cameFrom[Index(cell)]) path.push_back(cell);
    std::ranges::reverse(path);
    return path;
}

}  // namespace Engine
