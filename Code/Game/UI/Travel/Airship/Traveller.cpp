/*
 * Swaps one person between the island and the airship: one index picks the figure to hide or show
 * in the world and, at departure, the skin that the ship's single traveller figure puts on.
 */
#include "Game/UI/Travel/Airship/Traveller.h"

#include "Engine/Animation/Skeleton.h"
#include "Game/World/Airship/ShipParts.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {
namespace {

using namespace Engine;

void SetAboard(int man, bool aboard) {
    WorldAirship().Child(ShipPart::kTraveller).SetActive(aboard);
    const Node& people = WorldRoot().Child(WorldPart::kPeople);
    // A person whose index has no figure on the island changes the airship's side alone.
    if (man < people.ChildCount()) people.Child(man).SetActive(!aboard);
}

}  // namespace

std::string SkinOf(const DataAsset::TinyMan& man) { return SkinOf(man.id); }

Node& WorldAirship() { return WorldRoot().Child(WorldPart::kShip); }

void Embark(int man) {
    SetAboard(man, true);
    WorldAirship().Child(ShipPart::kTraveller).Get<Skeleton>().SetSkin(SkinOf(DataAsset::Instance().LToyman.at(man)));
}

void Disembark(int man) { SetAboard(man, false); }

}  // namespace Game
