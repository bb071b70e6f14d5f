// The bubble over a tiny person. Every half minute or so it shows a heart, and after one or two hearts a request for
// items. Tapping the person opens the commission window.
#pragma once

#include <optional>

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Tween/Tween.h"

namespace Game {

class ManController : public Engine::Behaviour {
public:
    enum class Statu { normal, heart, misson };

    // The payload of Msg_TinyMan.
    struct TinyMsg {
        int index = 0;      // in DataAsset::LToyman
        int itemindex = 0;  // in DataAsset::CollectItem
        bool isMisson = false;
    };

    // The bubble of the person with that index in DataAsset::LToyman; null while he is not in the world.
    static ManController* Of(int index);

    // Starts the cycle: with a first bubble in about a minute, or in the tutorial with a heart and a hint right away.
    void FistStart(int index);
    void onBorn(int index);
    void onMissonComplete();
    // Brings the camera to the person, and raises a request.
    void Guide();

private:
    void Begin(int index);
    void RestartCycle(int extraSeconds);
    void onReady();
    void SetMisson();
    void ShowHint(const char* textKey);
    void Raise(Statu bubble, Engine::Routine wait);
    void Lower();
    void CollectHeart();
    Engine::Routine WaitHeart();
    Engine::Routine WaitMisson();
    void onHeartClick();

    Engine::Tween mSequence;  // until the next bubble
    std::optional<int> id;    // of the routine that waits for the bubble to run out
    Statu statu = Statu::normal;
    TinyMsg msg;
    int count = 0;     // bubbles since the last request
    int maxcount = 0;  // the bubble that is the next request
    int itemindex = 0;
};

}  // namespace Game
