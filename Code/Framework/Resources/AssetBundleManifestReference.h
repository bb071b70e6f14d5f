// Reads one manifest file, a piece in each frame so that a large one stalls none. The run fails when it is unreadable.
#pragma once

#include <string>

#include "Engine/Routines/Routine.h"
#include "Framework/Basics.h"
#include "Framework/Resources/ManifestConfig.h"

namespace Framework {

class AssetBundleManifestReference : public Object {
public:
    AssetBundleManifestReference(const std::string& path, Action onLoaded);

    ManifestConfig Manifest;  // lists nothing until the file has been read

private:
    Routine IE_LoadConfig(std::string path);

    Action OnLoaded;
};

}  // namespace Framework
