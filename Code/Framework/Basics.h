// What all of the framework takes from the engine.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Framework {
using namespace Engine;
}
