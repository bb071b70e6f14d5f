// A coin on the insect island. A tap sends it, and those around it, into the piggy bank.
#pragma once

#include "Engine/Scene/Node.h"

namespace Game {

class CoinController : public Engine::Behaviour {
public:
    // Puts a pooled coin on the island. Counting it is up to the caller.
    static Engine::Node& Lay(Engine::Vec3 position);
    // Lays the saved coins that do not lie there yet, and one more for each minute away, as far as there is room.
    static void CatchUp(int minutes);

    void init(int index);
    bool IsLying() const { return GetNode().ActiveInHierarchy() && !flag; }

private:
    void Start() override;
    void onClick();
    void FlyToBank(float seconds);

    int id = 0;         // in the pool
    bool flag = false;  // it has been collected, and is on its way
};

}  // namespace Game
