// The package's bookkeeping files: the writable copy of the manifest, and the record of when it was built.
#pragma once

#include <string>

#include "Framework/Basics.h"
#include "Framework/Tools/VnUtils.h"

namespace Framework {

struct AssetHelper {
    static constexpr const char* PackageBuildInfo = "PackageBuild.Info";

    // Copies the manifest into the data folder unless it is there; the callback runs whether or not that worked.
    static void CheckAssetPackageVersion(RuntimePlatform platform, Action callback);
    static bool GenPackageBuildInfo(const std::string& ouptputPath, RuntimePlatform platform);
};

}  // namespace Framework
