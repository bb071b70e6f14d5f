// The engine's behaviours, by the names that templates use.
#include "Engine/Scene/Behaviours.h"

#include "Engine/Physics/Collider.h"

namespace Engine {

void RegisterEngineBehaviours(Behaviours& behaviours) { behaviours.Add<Collider>("Collider"); }

}  // namespace Engine
