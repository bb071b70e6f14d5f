// The walk grid of one island: which cells can be walked on and what they are for, two pools of free cells to send
// walkers to, and the path search. The first island's grid also holds the parties (GridInitParty.cpp).
#pragma once

#include <string>
#include <vector>

#include "Engine/AI/PathGrid.h"
#include "Engine/Core/Math.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class Blackboard;
}

namespace Game {

class GridInit : public Engine::Behaviour {
public:
    using Cell = Engine::Cell;

    static constexpr Cell kBirthCell{32, 13};
    static constexpr Cell kFirstStand{28, 11};
    // A cell's price says what people do on it.
    static constexpr float kDancePrice = 0.1f, kMusicPrice = 0.2f, kSleepPrice = 0.3f;

    // The board that all grids and people share, and its keys.
    static Engine::Blackboard& SharedBlackboard();
    static constexpr const char* kParty = "party";
    static constexpr const char* kPartyCount = "partynum";
    static constexpr const char* kSing = "sing";

    // Where people cross between the islands.
    static bool IsLanding(Cell cell) { return cell == Cell{2, 19} || cell == Cell{53, 4}; }

    void Load(Engine::Settings& settings) override;

    // --- The target pool. It lists no cell twice, and when it is empty a draw gives a cell that is already taken.
    Cell GetOrginPoint();
    // Draws first, and then puts the current cell back.
    Cell GetTargePoint(Cell current);
    void ReturnTargePoint(Cell cell);
    // Reserves a given cell.
    void GetPoint(Cell cell);
    void ReturnScenePoint(Cell left, Cell door);
    const std::vector<Cell>& FreeTargets() const { return plist.free; }

    // --- The party's stands, under the same rules: the centre if it is asked for, the four around it, then any.
    Cell GetActivePoint(bool takeCentre);
    void ReturnActivePoint(Cell cell) { plist1.Return(cell); }
    const std::vector<Cell>& FreeStands() const { return plist1.free; }

    // --- World positions: a person's feet, at the cell's lower edge; an insect, at its centre; a coin, anywhere in it.
    Engine::Vec3 GetWoldPoint(Cell cell) const;
    Engine::Vec3 GetWoldPoint1(Cell cell) const;
    Engine::Vec3 GetCoinPointByid(Cell cell) const;
    Engine::Vec3 GetCoinPoint() const { return GetCoinPointByid(plist.Pick()); }

    // The cells after `start`, up to and including `target`; none when there is no way.
    std::vector<Cell> Pathfind(Cell start, Cell target) const { return grid.FindPath(start, target); }
    float GetP(Cell cell) const { return grid.At(cell).price; }
    // A cell is not walkable while somebody stands on it.
    void UpdateGrid(Cell cell, bool walkable) { grid.At(cell).walkable = walkable; }
    bool GetGridwalkable(Cell cell) const { return grid.At(cell).walkable; }

private:
    struct Pool {
        std::vector<Cell> free;
        std::vector<Cell> all;  // as the grid was created

        Cell Pick() const;
        Cell TakeAny();
        Cell TakeRoomy();
        bool Take(Cell cell);
        void Return(Cell cell);
    };

    void Awake() override;
    void CreateGrid();
    Engine::Vec2 CentreOf(Cell cell) const;

    void StartParties();
    Engine::Routine SetTinyManMotion();
    Engine::Routine HeartAmount();
    void HeartClick();
    void GiveHeart(int spread);

    // The layers of the colliders under the grid's node.
    std::string unwalkableMask = "unwalkable", activeMask = "active", sportMask = "sport", musicMask = "music",
                sleepMask = "sleep";
    Engine::Vec2 gridWorldSize;
    float nodeRadius = 0;
    Engine::PathGrid grid;
    Pool plist;   // targets
    Pool plist1;  // party stands
    int islandindex = 0;
    bool spread = false;  // targets are drawn away from those taken
};

}  // namespace Game
