/*
 * Looks a node up by its place under the world root, makes it active and only then calls OnInit on
 * its controller. Creatures and the balloon share this path and differ in the controller type that
 * is fetched.
 */
#include "Game/World/Rewards/Visitors.h"

#include "Game/World/Rewards/AwardController.h"
#include "Game/World/Rewards/SpeedUpController.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {
namespace {

template <class Controller>
void StartVisitor(const Engine::ChildPath& place) {
    Engine::Node& visitor = WorldRoot().Child(place);
    visitor.SetActive(true);
    visitor.Get<Controller>().OnInit();
}

}  // namespace

void StartCreature(const Engine::ChildPath& creature) { StartVisitor<AwardController>(creature); }

void StartGiftBringers() {
    StartCreature(WorldPart::kButterfly);
    StartCreature(WorldPart::kDragonfly);
}

void StartBalloon() { StartVisitor<SpeedUpController>(WorldPart::kBalloon); }

}  // namespace Game
