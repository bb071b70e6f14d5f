// The attributes under which classes register with the game's managers. No class carries one.
#pragma once

#include "Framework/Managers/ManagerBase.h"

namespace Game {

struct AnalysicAttribute : Framework::ManagerAtrribute {
    using ManagerAtrribute::ManagerAtrribute;
};
struct AudioAttribute : Framework::ManagerAtrribute {
    using ManagerAtrribute::ManagerAtrribute;
};
struct FBAttribute : Framework::ManagerAtrribute {
    using ManagerAtrribute::ManagerAtrribute;
};
struct GameAttribute : Framework::ManagerAtrribute {
    using ManagerAtrribute::ManagerAtrribute;
};
struct GuideAttribute : Framework::ManagerAtrribute {
    using ManagerAtrribute::ManagerAtrribute;
};
struct LangAttribute : Framework::ManagerAtrribute {
    using ManagerAtrribute::ManagerAtrribute;
};

}  // namespace Game
