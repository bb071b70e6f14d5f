/*
 * Queues coroutines and actions from anywhere and carries them out in `Update`, once per call. The
 * static functions only record a request in the shared `Runner`; `Step` then applies stops, starts
 * waiting routines, and runs actions, in that order. A routine's id is valid from the moment it is
 * queued, and its record moves from `iEnumeratorDictionary` to `coroutineDictionary` when it
 * starts.
 */
#include "Framework/Tools/IEnumeratorTool.h"

#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Framework/Tools/VnDebug.h"

namespace Framework {
namespace {

struct ActionTask {
    Action willDoAction;
    Action callBackAction;
};

void RunFirst(std::deque<ActionTask>& queue) {
    // The task is taken off the queue before it runs, so an action may add to the same queue
    // without disturbing the one being run.
    const ActionTask task = std::move(queue.front());
    queue.pop_front();
    task.willDoAction();
    if (task.callBackAction) task.callBackAction();
}

// The runner's state. It owns the routines that were given no owner.
class Runner : public Object {
public:
    int Queue(Owner owner, Routine routine) {
        // Ids count up from 0 and are not reused, because `stopped_` only grows. `Stop` relies on
        // this to tell an id that was given out from one that never was.
        const int id = static_cast<int>(stopped_.size());
        stopped_.push_back(false);
        iEnumeratorDictionary.emplace(id, Queued{std::move(owner), std::move(routine)});
        return id;
    }

    void Step() {
        if (std::exchange(isStopAllCroutine, false)) StopAll();
        // Stops come before starts, so a routine queued and stopped between two updates never
        // begins. The list is swapped out first, so an id added during the loop waits for the next
        // step.
        for (const int id : std::exchange(stopIEIdQueue, {})) Stop(id);
        StartQueued();
        while (!actionTaskQueueImmediately.empty()) RunFirst(actionTaskQueueImmediately);
        // One ordinary action runs per step, so three of them take three updates. The immediate
        // queue above is emptied each time, including what its own actions add to it.
        if (!actionTaskQueue.empty()) RunFirst(actionTaskQueue);
    }

    std::size_t RecordCount() const { return iEnumeratorDictionary.size() + coroutineDictionary.size(); }

    std::vector<int> stopIEIdQueue;
    bool isStopAllCroutine = false;
    std::deque<ActionTask> actionTaskQueue, actionTaskQueueImmediately;

private:
    struct Queued {
        Owner owner;
        Routine routine;
    };
    static constexpr std::size_t kSweepMargin = 64;

    void StopAll() {
        VnDebug::Log("停止所有携程");
        // Only started routines are in this map; those still queued are left alone and start later
        // in the same step.
        for (const auto& [id, routine] : std::exchange(coroutineDictionary, {})) Service<Routines>().Stop(routine);
    }

    void Stop(int id) {
        // A second stop of the same id is logged like an unknown one. Stopping a routine that has
        // ended by itself is not an error the first time.
        if (id < 0 || id >= std::ssize(stopped_) || stopped_[id]) {
            LogError("此id协程不存在,无法停止:{0}", id);
            return;
        }
        stopped_[id] = true;
        iEnumeratorDictionary.erase(id);
        // The id is in at most one of the two maps, and `extract` gives an empty handle when the
        // routine had not started or was already swept out.
        if (const auto started = coroutineDictionary.extract(id)) Service<Routines>().Stop(started.mapped());
    }

    void StartQueued() {
        while (!iEnumeratorDictionary.empty()) {
            // The entry leaves the map before its routine starts, and the loop looks at the map
            // afresh each time, so routines queued meanwhile are started in this step too.
            const auto first = iEnumeratorDictionary.extract(iEnumeratorDictionary.begin());
            Queued& queued = first.mapped();
            // A routine whose owner tests false here is dropped without being started.
            if (queued.owner) coroutineDictionary[first.key()] = StartRoutine(queued.owner, std::move(queued.routine));
        }
        if (coroutineDictionary.size() < sweepAt_) return;
        std::erase_if(coroutineDictionary,
                      [](const auto& entry) { return !Service<Routines>().IsRunning(entry.second); });
        // The limit grows with what is left, so sweeps stay rare: if 10 of 64 records are still
        // running, the next sweep comes at 2 * 10 + 64 = 84.
        sweepAt_ = 2 * coroutineDictionary.size() + kSweepMargin;
    }

    std::map<int, Queued> iEnumeratorDictionary;             // ids rise, so this is also the queue
    std::unordered_map<int, RoutineId> coroutineDictionary;  // those that have ended are swept out now and then
    std::vector<bool> stopped_;                              // by id; all that is kept of a routine that is over
    std::size_t sweepAt_ = kSweepMargin;
};

// The action is held by value in the coroutine's frame, since the caller is gone by the time the
// wait ends.
Routine WaitThen(float seconds, Action action) {
    co_await Seconds(seconds);
    if (action) action();
}

}  // namespace

int IEnumeratorTool::StartCoroutine(Owner owner, Routine routine) {
    return Service<Runner>().Queue(std::move(owner), std::move(routine));
}

// The runner itself serves as owner, so such a routine is tied to no object of the caller's.
int IEnumeratorTool::StartCoroutine(Routine routine) { return StartCoroutine(Service<Runner>(), std::move(routine)); }

// Takes effect at the next `Update`; until then a started routine can go on running.
void IEnumeratorTool::StopCoroutine(int id) { Service<Runner>().stopIEIdQueue.push_back(id); }

void IEnumeratorTool::StopAllCroutine() { Service<Runner>().isStopAllCroutine = true; }

void IEnumeratorTool::ExecAction(Action action, Action callback) {
    Service<Runner>().actionTaskQueue.push_back({std::move(action), std::move(callback)});
}

void IEnumeratorTool::ExecActionImmediately(Action action, Action callback) {
    Service<Runner>().actionTaskQueueImmediately.push_back({std::move(action), std::move(callback)});
}

int IEnumeratorTool::WaitingForExec(Owner owner, float seconds, Action action) {
    return StartCoroutine(std::move(owner), WaitThen(seconds, std::move(action)));
}

int IEnumeratorTool::WaitingForExec(float seconds, Action action) {
    return StartCoroutine(WaitThen(seconds, std::move(action)));
}

// Counts queued and started routines, including ended ones that have not been swept out yet.
std::size_t IEnumeratorTool::RecordCount() { return Service<Runner>().RecordCount(); }

void IEnumeratorTool::Update() { Service<Runner>().Step(); }

}  // namespace Framework
