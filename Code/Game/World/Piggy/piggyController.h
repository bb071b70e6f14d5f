// The insect island's root: the lock that offers the island, and the piggy bank that its coins fill.
#pragma once

#include "Engine/Scene/Node.h"

namespace Engine {
class Skeleton;
}

namespace Game {

class piggyController : public Engine::Behaviour {
public:
    // The one on the insect island.
    static piggyController& OfIsland();

    // Shows the lock, or the bank once the island is bought.
    void onInit();
    // The island has just been bought: shows the bank and lays the first egg.
    void Unlockisand();
    // Restarts the lock's hint, and shows whether the coins suffice.
    void SetUnlockUIAim(bool can);

    // A coin sets off for the bank, which counts it at once. A full bank takes nothing.
    void Deposit();
    // A coin has arrived: the pig gulps.
    void GetCoin();
    void LevelUp();
    // Pays out `d` times what the bank holds, and empties it.
    void PullCoin(int d);

private:
    void Start() override;
    void UnlockClick();
    void ButtonClick();
    void ShowBank();
    void ShowFill();
    Engine::Skeleton& Pig() const;
};

}  // namespace Game
