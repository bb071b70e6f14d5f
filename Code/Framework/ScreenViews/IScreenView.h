// A whole-screen state of the game, which knows the windows to load, show and close when it is entered and left.
#pragma once

#include "Framework/Managers/ClassType.h"

namespace Framework {

enum class ScreenViewEnum { Main = 0, Game = 1, GameOver = 2 };

class IScreenView : public Object {
public:
    // The entering view's `BeginInit` runs before the leaving view's `BeginExit`.
    virtual void BeginInit() = 0;
    virtual void BeginExit() = 0;

    int Name = 0;  // the view's id; set by the manager
    bool IsLoad = false;
};

struct ScreenViewAttribute : ManagerAtrribute {
    explicit ScreenViewAttribute(ScreenViewEnum id) : ManagerAtrribute(static_cast<int>(id)) {}
};

// A line of the table of screen views.
template <class View>
ClassType ScreenView(ScreenViewEnum id) {
    return Class<View>(ScreenViewAttribute(id));
}

}  // namespace Framework
