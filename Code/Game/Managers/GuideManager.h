// The tutorial: a state machine that records the step reached, shows the bubble at the first building and the hints
// over the HUD, and reveals the HUD's buttons one by one.
#pragma once

#include <optional>
#include <string>

#include "Engine/Routines/Routine.h"
#include "Game/Managers/Attributes.h"
#include "Game/Managers/FSM.h"

namespace Engine {
class Node;
}

namespace Game {

class GuideManager : public Framework::ManagerBase<GuideManager, GuideAttribute> {
public:
    void Init() override;
    // Finds the bubble and the overlay, once the world has been built.
    void SetGuid(Engine::Node& firstIsland);
    // Resumes the saved step.
    void onStart();
    // Does nothing after the tutorial, or when no transition of that name leaves the current step.
    void ChangeFSMState(const std::string& name, const FSM::Param& param = {});
    // While the last step waits for the coins: brings the camera back to the first building, whose bubble names the
    // goal. A commission window calls it when it closes, since the request drew the camera to a person.
    void ShowGoal();

    // False during the loading window and the intro.
    bool HasStarted() const { return static_cast<bool>(island); }
    // "begin", "step1" and so on.
    bool IsAt(const std::string& step) const { return fsm && fsm->State() == step; }

    std::optional<FSM> fsm;  // none when the tutorial was over before this run

private:
    enum class Hint { kWorker, kPeople, kBuildings, kFarewell };

    void InitGuide();
    void SetBeginState();

    void beginTostep1();
    void step1Tostep2();
    void step2Tostep3();
    void step3Tostep4();
    void step4Tostep3();
    void step4Tostep5();
    void step5Tostep4();
    void step5Tostep6();
    void step6Tostep7();
    void step7Tostep8();
    void step8Tostep7();
    void step8Tostep9();
    void step9Toend();

    Engine::Routine Setp1();
    Engine::Routine Step2();
    Engine::Routine Coin();
    Engine::Routine Step6();
    Engine::Routine Step8();
    Engine::Routine Setp9();
    Engine::Routine End();

    void AskToSaveUp();
    void SayGoal();
    void SetBubbleText(const std::string& key);
    void ShowHint(Hint hint, bool shown);
    void Hold(Engine::Routine routine);
    void StopHeld();

    Engine::Handle<Engine::Node> guid;   // the bubble
    Engine::Handle<Engine::Node> guid1;  // the overlay
    Engine::Handle<Engine::Node> island;
    std::optional<int> id;  // the routine that the current step waits on
};

}  // namespace Game
