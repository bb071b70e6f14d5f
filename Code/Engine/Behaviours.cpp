// The engine's behaviours, by the names that templates use.
#include "Engine/Scene/Behaviours.h"

namespace Engine {

void RegisterEngineBehaviours([[maybe_unused]] Behaviours& behaviours) {
    // One line each: behaviours.Add<Image>("Image");
}

}  // namespace Engine
