// The balloon over the first island. A tap offers a speed-up; once that is taken, the balloon is away for a minute.
#pragma once

#include "Engine/Scene/Node.h"
#include "Game/World/Shared/SavedCountdown.h"

namespace Engine {
class Skeleton;
}

namespace Game {

class SpeedUpController : public Engine::Behaviour {
public:
    SpeedUpController();

    // Resumes the saved cooldown, or flies in.
    void OnInit();
    // Leaves, and then starts the cooldown.
    void OnDisVisible();
    // Greets a new person.
    void CreateMan();

private:
    void OnVisible();
    void NextReward();
    void onClick();
    void SetTappable(bool tappable);

    Engine::Handle<Engine::Skeleton> skeletonAnimation;
    SavedCountdown time;
    bool travelling_ = false;  // it is arriving or leaving
};

}  // namespace Game
