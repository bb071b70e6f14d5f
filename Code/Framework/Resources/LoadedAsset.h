// An asset that has been found in a loaded bundle. It is decoded when it is first taken as a type.
#pragma once

#include <memory>
#include <string>

#include "Engine/Assets/Bundle.h"
#include "Framework/Basics.h"

namespace Framework {

struct LoadedAsset {
    // Null when nothing was found, or it is no T.
    template <class T>
    std::shared_ptr<T> As() const {
        return bundle ? bundle->Load<T>(name) : nullptr;
    }

    std::shared_ptr<Bundle> bundle;
    std::string name;
};

}  // namespace Framework
