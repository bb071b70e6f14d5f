// The airship over the first island: its two limping flights in the intro, its repair, and its departures and returns.
// The trips themselves are run by the airship windows.
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class Skeleton;
}

namespace Game {

class ShipController : public Engine::Behaviour {
public:
    // The one at "World/Island/ship".
    static ShipController& InScene();

    // Places and dresses the airship as the save has it.
    void Init();
    // Shows a model of CardsData::shiplist.
    void SetShip(int index);
    // The departure, and the return.
    void onDisVisible();
    void OnVisible();
    void WaitOutOfSight();
    // A departure has ended.
    Engine::Event<> onGone;

    // Shows the player the broken airship and its repair panel.
    void UnlockShip();
    // Whether the repair panel says that the repair can be paid for.
    void SetShipUIAim(bool can);
    void FixShip();
    // Invites the first tap on the repaired airship.
    void SetShipGuide();

    // Invites the tap that starts the intro's first or second flight.
    void OfferFirstPatch();
    void OfferSecondPatch();

    void Load(Engine::Settings& settings) override;

private:
    struct IntroFlight;

    void Start() override;
    void BeginIntro();
    void Fly(const IntroFlight& flight, Engine::Vec3 destination, Engine::Action onArrival);
    Engine::Tween FadeTo(float alpha);
    void SetAlpha(float alpha);
    void SetCamera();
    void LookAtShip(Engine::Action onArrival);

    void onShipClick();
    void onShipClick1();
    void onShipClick2();
    void UnlockClick();

    // Local positions: where it waits while away, docks, departs to, and hangs when the intro begins.
    Engine::Vec3 orginpos, idlepos, endpos, guidepos;
    Engine::Handle<Engine::Skeleton> skeletonAnimation;
    Engine::Tween Sequence;
    Engine::Handle<Engine::Node> storm_;  // only in the intro
};

}  // namespace Game
