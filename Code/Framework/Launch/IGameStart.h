// The game's start hook, which the launcher creates before any manager and then calls in every frame.
#pragma once

#include "Framework/Managers/ClassType.h"

namespace Framework {

class IGameStart : public Object {
public:
    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;
};

struct GameStartAtrribute : ManagerAtrribute {
    static constexpr int kAlways = 0;
    static constexpr int kEditorCode = 1;  // replaces the first hook when the code root is `Editor`

    explicit GameStartAtrribute(int index) : ManagerAtrribute(kNoTag), Index(index) {}

    int Index;
};

}  // namespace Framework
