// Loads the bundles that a path needs from the art folder, or else from the package, and counts their uses.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_set>

#include "Framework/Resources/AssetBundleManifestReference.h"
#include "Framework/Resources/AssetBundleWapper.h"
#include "Framework/Resources/IResMgr.h"
#include "Framework/Resources/LoaderTaskGroup.h"

namespace Framework {

class AssetBundleMgr : public IResMgr {
public:
    // Runs `onLoded` once the manifest is read.
    AssetBundleMgr(const std::string& root, Action onLoded);

    std::string FindAsset(const std::string& res) const;

    LoadedAsset Load(const std::string& path) override;
    // These take an asset out of a bundle that is loaded already.
    LoadedAsset LoadFormAssetBundle(const std::string& assetHash);
    LoadedAsset LoadFormAssetBundleByName(const std::string& assetName);
    LoadedAsset LoadFormAssetBundle(const ManifestItem& item);
    // Counts a use; the bundle is ignored when the hash has one already.
    void AddAssetBundle(const std::string& hash, std::shared_ptr<Bundle> bundle);

    void UnloadAsset(const std::string& path, bool isForceUnload) override;
    void UnloadAllAsset() override { assetbundleMap.clear(); }

    int AsyncLoad(const std::string& path, OnLoaded callback) override;
    std::vector<int> AsyncLoad(const std::vector<std::string>& paths, OnAllLoaded onLoadComplete,
                               OnProgress onLoadProcess) override;
    void LoadCancel(int taskid) override;
    void LoadCalcelAll() override { allTaskGroupList.clear(); }
    void AsyncLoadAssetBundle(const std::string& assetHash, bool isLoadObj, LoaderTaskGroup::TaskCallback callback);

private:
    // Stops the run when the file is missing, damaged or out of the art folders.
    std::shared_ptr<Bundle> OpenBundle(const std::string& hash) const;

    // The hash of the bundle file that holds what the hash names: its package's, or its own.
    std::string FileHashOf(const std::string& hash) const;
    LoadedAsset LoadIfListed(const ManifestItem* item, const std::string& key);

    int QueueGroup(const std::string& path, OnLoaded callback);
    void DoNextTask();
    Routine RunBundleTask(std::string assetHash, bool isLoadObj, LoaderTaskGroup::TaskCallback callback);

    std::string artRootPath, secArtRootPath;
    std::unique_ptr<AssetBundleManifestReference> config;

    int taskIDCounter = 0;
    std::deque<std::shared_ptr<LoaderTaskGroup>> allTaskGroupList;
    std::shared_ptr<LoaderTaskGroup> curDoTask;
    std::unordered_set<std::string> lockset;
};

}  // namespace Framework
