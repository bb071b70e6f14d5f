// A grid of walkable cells, and the search for the shortest way across it.
#pragma once

#include <vector>

namespace Engine {

struct Cell {
    int x = 0, y = 0;
    friend constexpr bool operator==(Cell, Cell) = default;
};

class PathGrid {
public:
    struct Tile {
        bool walkable = true;
        float price = 1;  // the search ignores it

        void SetPrice(float value) {
            price = value;
            walkable = value != 0;
        }
    };

    PathGrid() = default;
    PathGrid(int width, int height);

    bool Contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < width_ && cell.y < height_; }
    Tile& At(Cell cell) { return tiles_[Index(cell)]; }
    const Tile& At(Cell cell) const { return tiles_[Index(cell)]; }

    // A* over the eight neighbours: the cells after `start`, up to and including `target`. Empty when the target is
    // blocked, out of reach or the start itself. It keeps its work for the next search: one thread at a time.
    std::vector<Cell> FindPath(Cell start, Cell target) const;

private:
    // A cell waiting to be explored.
    struct Candidate {
        int total, remaining;
        Cell cell;
    };
    // What a search leaves behind for the next, which spares each one its allocations and the clearing of a cost for
    // every tile: a cost and the way there count only where `seen` holds the search's own mark.
    struct Search {
        std::vector<int> cost;
        std::vector<Cell> cameFrom;
        std::vector<unsigned> seen;
        unsigned mark = 0;
        std::vector<Candidate> open;
    };

    unsigned Index(Cell cell) const;

    int width_ = 0, height_ = 0;
    std::vector<Tile> tiles_;
    mutable Search search_;
};

}  // namespace Engine
