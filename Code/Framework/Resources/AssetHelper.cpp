/*
 * Seeds the writable manifest from the package in a coroutine, and writes the build time as a
 * small JSON file. Both build their paths with `VnApplication::DataPath`, so the platform passed
 * in decides which folder is meant.
 */
#include "Framework/Resources/AssetHelper.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Value.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Runtime.h"
#include "Framework/Resources/VnResources.h"
#include "Framework/Tools/FileHelper.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/Tools/VnApplication.h"

namespace Framework {
namespace {

// Both parameters are taken by value, so they live in the coroutine's frame and outlast the caller
// across the wait.
Routine CopyManifest(RuntimePlatform platform, Action callback) {
    const auto pathUnder = [platform](const std::string& root) {
        return VnApplication::DataPath(root, VnResources::ART_CONFIG_PATH, platform);
    };
    const std::string copy = pathUnder(VnApplication::PersistentPath());
    if (!Files::Exists(copy)) {
        co_await NextFrame();
        const auto bytes = Files::Read(pathUnder(VnApplication::PackagePath()));
        // The `&&` stops at an unreadable source, so nothing is written then and "error" is
        // logged.
        Log("{}", bytes && FileHelper::WriteAllBytes(copy, *bytes) ? "复制artconfig成功!" : "error");
    }
    if (callback) callback();
}

}  // namespace

void AssetHelper::CheckAssetPackageVersion(RuntimePlatform platform, Action callback) {
    IEnumeratorTool::StartCoroutine(CopyManifest(platform, std::move(callback)));
}

bool AssetHelper::GenPackageBuildInfo(const std::string& ouptputPath, RuntimePlatform platform) {
    Value info;
    info.Set("BuildTime", static_cast<std::int64_t>(GetPlatform().wallClock()));
    return FileHelper::WriteAllText(VnApplication::DataPath(ouptputPath, PackageBuildInfo, platform), info.Dump());
}

}  // namespace Framework
