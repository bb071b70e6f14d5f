// A player who does anything at all, at any moment. The same seed and saves give the same game.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Playtest/Driver.h"

namespace Playtest {

class RandomPlayer {
public:
    // Each action is written to the journal before it is done, as the driver's command where there is one.
    RandomPlayer(Driver& driver, Options options, std::ostream& journal);

    // One move, and the pause after it, which may be none.
    void Step();
    // Taps its way out of whatever is open or going on. Throws Failure unless the HUD is then back and the camera
    // moves.
    void ReturnToIsland();
    // Closes what is open and follows the hands. Throws Failure when they lead nowhere.
    void FinishTutorial();

private:
    // --- The moves.
    void TapTarget();
    void TapTwice();
    void TapTwoTargets();
    void HoldTarget();
    void VisitTarget();
    void Click();
    void Drag();
    void Zoom();
    void Linger();
    void LeaveWhilePressing();
    void Leave();
    void Restart();
    void LosePower();
    void ChangeLanguage();

    void Do(const std::string& command);
    bool TapIfPossible(const std::string& path);
    void ClickAt(Engine::Vec2 pixel);
    void Wait(double seconds);
    bool StepBack();
    void RequireCameraMoves();

    // --- Choosing.
    // Empty when there is none.
    std::string Choose(const std::vector<std::string>& paths);
    std::size_t Draw(const std::vector<float>& weights);
    Engine::Vec2 AnyPoint();
    double AnyAbsence();
    // From `least` to `most`, each order of magnitude as likely as another.
    double AnySeconds(float least, float most);
    bool Chance(float share) { return random_.Float() < share; }

    Driver& driver_;
    Options options_;
    std::ostream& journal_;
    Engine::Generator random_;
    std::map<std::string, int> timesChosen_;  // by kind of target
};

}  // namespace Playtest
