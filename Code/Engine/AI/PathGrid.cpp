/*
 * Finds the cheapest way over the grid with A*, using a binary heap of open cells and whole-number
 * costs. Each search writes its costs and back links into buffers that stay with the grid, stamped
 * with a mark of its own, so that older entries count as unvisited without being cleared. The path
 * is then read backwards from the target and turned round.
 */
#include "Engine/AI/PathGrid.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <tuple>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

// The least cost with nothing in the way: from (0, 0) to (5, 2) it is two diagonal steps and three
// straight ones, 2 * 14 + 3 * 10 = 58.
int OctileDistance(Cell a, Cell b) {
    constexpr int kStraight = 10, kDiagonal = 14;
    const int across = std::abs(a.x - b.x), up = std::abs(a.y - b.y);
    return kDiagonal * std::min(across, up) + kStraight * std::abs(across - up);
}

// Whether a waits for b among the open cells, which makes the heap's first the cell to explore next. Ties are broken
// all the way, so that every standard library finds the same path.
struct Later {
    template <class Candidate>
    bool operator()(const Candidate& a, const Candidate& b) const {
        return std::tie(a.total, a.remaining, a.cell.x, a.cell.y) > std::tie(b.total, b.remaining, b.cell.x, b.cell.y);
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
    // Contains is asked first because At panics off the grid. The start itself may be blocked.
    if (!Contains(start) || !Contains(target) || !At(target).walkable) return {};
    Search& search = search_;
    if (search.seen.size() != tiles_.size()) {
        search = {.cost = std::vector<int>(tiles_.size()),
                  .cameFrom = std::vector<Cell>(tiles_.size()),
                  .seen = std::vector<unsigned>(tiles_.size())};
    }
    // Fresh buffers hold 0, so 0 must never serve as a mark; when the counter wraps round, the old
    // marks are wiped and it goes on from 1.
    if (++search.mark == 0) {
        std::ranges::fill(search.seen, 0);
        search.mark = 1;
    }
    const unsigned mark = search.mark;
    // Both cells are on the grid wherever these are used.
    const auto index = [this](Cell cell) { return static_cast<unsigned>(cell.y * width_ + cell.x); };
    const auto cost = [&](unsigned at) {
        return search.seen[at] == mark ? search.cost[at] : std::numeric_limits<int>::max();
    };
    std::vector<Candidate>& open = search.open;
    open.clear();
    search.seen[index(start)] = mark;
    search.cost[index(start)] = 0;
    open.push_back({0, 0, start});

    while (!open.empty() && open.front().cell != target) {
        const Cell here = open.front().cell;
        std::pop_heap(open.begin(), open.end(), Later());
        open.pop_back();
        for (int neighbour = 0; neighbour < 9; ++neighbour) {
            // 0 is the neighbour at (-1, -1) and 8 the one at (1, 1); 4 is the cell itself, which
            // drops out below because its cost does not fall.
            const Cell next{here.x + neighbour % 3 - 1, here.y + neighbour / 3 - 1};
            if (!Contains(next) || !At(next).walkable) continue;
            const int reached = cost(index(here)) + OctileDistance(here, next);
            const unsigned at = index(next);
            // A cheaper way pushes a cell again and leaves its old entry in the heap. When that
            // one comes up it improves nothing, since it reads the cell's current cost.
            if (reached >= cost(at)) continue;
            search.seen[at] = mark;
            search.cost[at] = reached;
            search.cameFrom[at] = here;
            const int remaining = OctileDistance(next, target);
            open.push_back({reached + remaining, remaining, next});
            std::push_heap(open.begin(), open.end(), Later());
        }
    }
    if (open.empty()) return {};

    std::vector<Cell> path;
    for (Cell cell = target; cell != start; cell = search.cameFrom[index(cell)]) path.push_back(cell);
    std::ranges::reverse(path);
    return path;
}

}  // namespace Engine
