// The root of the world. It builds the saved islands, saves when the game is left and soon after a change, catches up
// the time away, and offers the second island.
#pragma once

#include "Engine/Scene/Node.h"
#include "Game/Managers/NativeBridge.h"

namespace Game {

class IslandController : public Engine::Behaviour, public NativeReceiver {
public:
    // Restarts the hint on the second island's repair button, and shows whether the coins suffice.
    void SetUnlockUIAim(bool can);

    // --- The native side's results (IslandControllerNative.cpp).
    void AdCallback(const std::string& placement) override;
    void payCallBack(const std::string& product) override;

private:
    // --- Building the world (IslandController.cpp).
    void Start() override;
    void init();
    void DressForTimeOfDay();
    void ShowBuildings();
    void AddPeople();
    void StartVisitors();
    void UnlockClick();

    // --- Leaving and coming back (IslandControllerTime.cpp).
    void OnFocus(bool focused) override;
    void OnQuit() override;
    void Update() override;
    // Moves the latest time seen on to the clock, or by the seconds played while the clock is behind it.
    void See(double played);
    void Leave();
    void CatchUp();
    void CreditCountdowns();

    Engine::Handle<Engine::Node> island1, island2, repair;
    bool away_ = true;         // an absence has yet to be caught up; every start ends one
    int creditedSeconds_ = 0;  // how much of it the countdowns have had
    double seenFraction_ = 0;  // the latest time seen is OfflineStamp and this, within half a second
};

}  // namespace Game
