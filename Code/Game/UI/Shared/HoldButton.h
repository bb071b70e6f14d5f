// Repeats an action for as long as the button on its node is held and stays interactable. The button's own tap handler
// asks `pressdflag`, so that the release of a hold does not act once more.
#pragma once

#include "Engine/Input/PointerHandler.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class HoldButton : public Engine::Behaviour, public Engine::PointerHandler {
public:
    void OnPointerDown(const Engine::PointerEvent&) override;
    void OnPointerUp(const Engine::PointerEvent&) override { StopRepeating(); }
    void OnPointerExit(const Engine::PointerEvent&) override { StopRepeating(); }

    // The current or the last press has lasted long enough to be a hold.
    bool pressdflag = false;

protected:
    virtual void Repeat() = 0;

private:
    Engine::Routine Pressed();
    void StopRepeating();

    int id = 0;  // of the routine, while `pressd`
    bool pressd = false;
};

}  // namespace Game
