// The loader's asynchronous half: each path becomes a task group, and the groups run one after another.
#include <algorithm>

#include "Framework/Resources/AssetBundleMgr.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/Tools/VnDebug.h"

namespace Framework {

// Gives `kNoTask` when the manifest lists nothing for the path; the callback is then not called.
int AssetBundleMgr::AsyncLoad(const std::string& path, OnLoaded callback) {
    const int id = QueueGroup(path, std::move(callback));
    DoNextTask();
    return id;
}

// Queues one group for each different path and gathers the results. For the paths a, b, a, where
// the manifest does not know b, one id comes back, the total is 1, and a's completion reports 1 of
// 1 and then the whole batch.
std::vector<int> AssetBundleMgr::AsyncLoad(const std::vector<std::string>& paths, OnAllLoaded onLoadComplete,
                                           OnProgress onLoadProcess) {
    struct Batch {
        std::map<std::string, LoadedAsset> loaded;
        int total = 0;
    };
    // Shared with the callbacks, because the groups can finish long after this method has
    // returned.
    const auto batch = std::make_shared<Batch>();
    std::unordered_set<std::string> seen;
    std::vector<int> ids;
    for (const std::string& path : paths) {
        // Results are kept by path, so a repeated one would raise the total without ever adding a
        // result, and the batch would not complete.
        if (!seen.insert(path).second) continue;
        const int id = QueueGroup(path, [=](const LoadedAsset& asset) {
            batch->loaded[path] = asset;
            const int done = static_cast<int>(batch->loaded.size());
            if (onLoadProcess) onLoadProcess(done, batch->total);
            if (onLoadComplete && done == batch->total) onLoadComplete(batch->loaded);
        });
        if (id != kNoTask) ids.push_back(id);
    }
    // `QueueGroup` only queues, so the total is in place before `DoNextTask` lets a group run and
    // a callback compare against it.
    batch->total = static_cast<int>(ids.size());
    // With nothing to wait for, completion is reported at once with an empty map.
    if (ids.empty() && onLoadComplete) onLoadComplete({});
    DoNextTask();
    return ids;
}

// Only waiting groups are in this list. The running one has been moved to `curDoTask` and goes on.
void AssetBundleMgr::LoadCancel(int taskid) {
    std::erase_if(allTaskGroupList, [taskid](const auto& group) { return group->Id == taskid; });
}

void AssetBundleMgr::AsyncLoadAssetBundle(const std::string& assetHash, bool isLoadObj,
                                          LoaderTaskGroup::TaskCallback callback) {
    IEnumeratorTool::StartCoroutine(this, RunBundleTask(assetHash, isLoadObj, std::move(callback)));
}

// Builds the group without starting it; the caller has to call `DoNextTask`. An id is used up only
// when the manifest lists the path.
int AssetBundleMgr::QueueGroup(const std::string& path, OnLoaded callback) {
    const auto hashes = config->Manifest.GetDirectDependenciesByName(path);
    if (hashes.empty()) return kNoTask;
    const auto group = std::make_shared<LoaderTaskGroup>(taskIDCounter++, hashes,
                                                         std::bind_front(&AssetBundleMgr::AsyncLoadAssetBundle, this));
    if (callback) group->AddOnComplete(std::move(callback));
    allTaskGroupList.push_back(group);
    return group->Id;
}

// Starts the first waiting group unless one is still running. Both new requests and the end of a
// group lead here, so groups run singly and in the order they were queued.
void AssetBundleMgr::DoNextTask() {
    if (allTaskGroupList.empty() || (curDoTask && !curDoTask->IsComplete())) return;
    curDoTask = std::move(allTaskGroupList.front());
    allTaskGroupList.pop_front();

    curDoTask->SetDebugManifest(config->Manifest);
    VnDebug::LogFormat(">>>>任务组|id:{0} 任务数:{1} - {2}", curDoTask->Id, curDoTask->TaskQueueNum,
                       curDoTask->MainName());
    // Added before the group's first task starts, so that even a group that finishes at once leads
    // on to the next.
    curDoTask->AddOnComplete([this](const LoadedAsset&) { DoNextTask(); });
    curDoTask->DoNextTask();
}

// Makes sure the bundle file is loaded, then answers the group. The lock is on the file's hash,
// not the asset's: two assets in package "p" both wait on "p", so the file is not opened twice at
// the same time. The strings are taken by value because the routine goes on after its caller
// returns.
Routine AssetBundleMgr::RunBundleTask(std::string assetHash, bool isLoadObj, LoaderTaskGroup::TaskCallback callback) {
    const std::string hash = FileHashOf(assetHash);
    if (lockset.contains(hash)) {
        // The group tries again as soon as it is answered, so the other task is given a frame to finish in.
        co_await NextFrame();
        callback(LoadAssetState::IsLoding, {});
        co_return;
    }
    if (!assetbundleMap.contains(hash)) {
        // The lock is held across the wait below, where another routine may ask for the same file.
        lockset.insert(hash);
        co_await NextFrame();
        // A bundle that is missing or damaged ends the run here.
        auto bundle = OpenBundle(hash);
        // Nothing suspends between the release and the entry in the map, so no other routine finds
        // the file neither locked nor loaded.
        lockset.erase(hash);
        AddAssetBundle(hash, std::move(bundle));
    }
    // Without `isLoadObj` the bundle is only made present, and success comes with an empty asset.
    callback(LoadAssetState::Success, isLoadObj ? LoadFormAssetBundle(assetHash) : LoadedAsset());
}

}  // namespace Framework
