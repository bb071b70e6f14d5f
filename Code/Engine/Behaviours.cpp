// The engine's behaviours, by the names that templates use.
#include "Engine/Scene/Behaviours.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Picture.h"

namespace Engine {

void RegisterEngineBehaviours(Behaviours& behaviours) { behaviours.Add<Collider>("Collider"); }

}  // namespace Engine
