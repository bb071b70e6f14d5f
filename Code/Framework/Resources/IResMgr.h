// The resource loader behind `VnResources`.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "Framework/Resources/AssetBundleWapper.h"

namespace Framework {

class IResMgr : public Object {
public:
    using OnLoaded = std::function<void(const LoadedAsset&)>;
    using OnAllLoaded = std::function<void(const std::map<std::string, LoadedAsset>& byPath)>;
    using OnProgress = std::function<void(int done, int total)>;

    static constexpr int kNoTask = -1;

    virtual void UnloadAsset(const std::string& path, bool isForceUnload) = 0;
    virtual void UnloadAllAsset() = 0;
    virtual LoadedAsset Load(const std::string& path) = 0;
    // The id of the task group; `kNoTask`, and no callback, for a path that the manifest does not list.
    virtual int AsyncLoad(const std::string& path, OnLoaded callback) = 0;
    virtual std::vector<int> AsyncLoad(const std::vector<std::string>& paths, OnAllLoaded onLoadComplete,
                                       OnProgress onLoadProcess) = 0;
    // Only a group that still waits can be cancelled.
    virtual void LoadCancel(int taskid) = 0;
    virtual void LoadCalcelAll() = 0;

    std::unordered_map<std::string, AssetBundleWapper> assetbundleMap;  // by hash
};

}  // namespace Framework
