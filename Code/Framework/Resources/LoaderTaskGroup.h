// The asynchronous loads for one asset: its bundles, a few at a time, and the main one when all others have reported.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Resources/IResMgr.h"
#include "Framework/Resources/ManifestConfig.h"

namespace Framework {

enum class LoadAssetState { Success = 0, Fail = 1, IsLoding = 2 };

struct LoaderTaskData {
    std::string ResourcePath;  // a bundle hash
    bool IsMain = false;
};

class LoaderTaskGroup : public std::enable_shared_from_this<LoaderTaskGroup> {
public:
    using TaskCallback = std::function<void(LoadAssetState, const LoadedAsset&)>;
    using StartTask = std::function<void(const std::string& hash, bool isLoadObj, TaskCallback callback)>;

    static constexpr int asyncTaskMaxNum = 10;

    // The last of the hashes is the main asset's.
    LoaderTaskGroup(int id, const std::vector<std::string>& hashes, StartTask startTask);

    void AddOnComplete(IResMgr::OnLoaded callback) { onTaskCompleteCallback.push_back(std::move(callback)); }
    void DoNextTask();
    void SetDebugManifest(const ManifestConfig& manifest) { config = &manifest; }
    // For the log: the main asset's path or, without a manifest that lists it, its hash.
    const std::string& MainName() const;
    void Stop() { isStop = true; }
    bool IsComplete() const { return reported_ == TaskQueueNum; }

    const int Id;
    const int TaskQueueNum;
    const std::string MainAsset;

private:
    void OnTaskDone(const LoaderTaskData& task, LoadAssetState state, const LoadedAsset& asset);

    StartTask loadAssetAction;
    std::vector<IResMgr::OnLoaded> onTaskCompleteCallback;
    std::deque<LoaderTaskData> taskList;
    const ManifestConfig* config = nullptr;
    int curDoTaskNum = 0;
    int reported_ = 0;
    bool isStop = false;
};

}  // namespace Framework
