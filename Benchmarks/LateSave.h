// A data folder that holds a save with 8 buildings, 50 people and 11 insects, and is removed with this.
#pragma once

#include "Playtest/Driver.h"

namespace Playtest {

struct LateSave {
    LateSave();
    LateSave(const LateSave&) = delete;
    LateSave& operator=(const LateSave&) = delete;
    ~LateSave();

    Options options;
};

}  // namespace Playtest
