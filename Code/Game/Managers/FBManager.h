// A manager without behaviour. It is registered and started like the others, and nothing else uses it.
#pragma once

#include "Game/Managers/Attributes.h"

namespace Game {

class FBManager : public Framework::ManagerBase<FBManager, FBAttribute> {};

}  // namespace Game
