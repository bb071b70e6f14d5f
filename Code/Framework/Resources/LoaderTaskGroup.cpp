/*
 * Runs a group of bundle loads through the `StartTask` it is given. `DoNextTask` fills the free
 * slots, and each report comes back through `OnTaskDone`, which either queues the task again or
 * counts it, then fills the slots anew. The main task stays last in `taskList` throughout, so the
 * asset passed to the completion callbacks is the main one's.
 */
#include "Framework/Resources/LoaderTaskGroup.h"

namespace Framework {

// Needs at least one hash, since `back()` is taken at once.
LoaderTaskGroup::LoaderTaskGroup(int id, const std::vector<std::string>& hashes, StartTask startTask)
    : Id(id),
      TaskQueueNum(static_cast<int>(hashes.size())),
      MainAsset(hashes.back()),
      loadAssetAction(std::move(startTask)) {
    for (const std::string& hash : hashes) taskList.push_back({hash});
    taskList.back().IsMain = true;
}

void LoaderTaskGroup::DoNextTask() {
    while (!isStop && !taskList.empty() && curDoTaskNum < asyncTaskMaxNum) {
        const LoaderTaskData task = taskList.front();
        // With three hashes the main task waits until `reported_` is 2.
        if (task.IsMain && reported_ + 1 < TaskQueueNum) return;
        taskList.pop_front();
        ++curDoTaskNum;
        loadAssetAction(task.ResourcePath, task.IsMain,
                        [self = shared_from_this(), task](LoadAssetState state, const LoadedAsset& asset) {
                            self->OnTaskDone(task, state, asset);
                        });
    }
}

const std::string& LoaderTaskGroup::MainName() const {
    const ManifestItem* item = config ? config->GetManifestItemByHash(MainAsset) : nullptr;
    return item ? item->Name : MainAsset;
}

void LoaderTaskGroup::OnTaskDone(const LoaderTaskData& task, LoadAssetState state, const LoadedAsset& asset) {
    --curDoTaskNum;
    if (state == LoadAssetState::IsLoding) {
        // Tried again without waiting for another task to report, since there may be none.
        taskList.insert(task.IsMain ? taskList.end() : taskList.end() - 1, task);
    } else {
        // A failure counts as a report too, so a failed dependency does not hold back the main
        // task.
        ++reported_;
    }
    if (!IsComplete()) {
        DoNextTask();
    } else if (!isStop) {
        for (const auto& callback : onTaskCompleteCallback) callback(asset);
    }
}

}  // namespace Framework
