/*
 * Builds trees out of small steps that share one Run and Reset protocol, and wakes them only when
 * there is something to do. TreeClock::Step ticks a tree whose wake time has come or whose
 * blackboard has counted a change; the tick runs down from the root step, and a composite resumes
 * at the child it was on. Steps that wait lower the tick's wake time on the way, so the earliest
 * one decides. Progress lives in the steps themselves, so two trees given the same task would
 * share it.
 */
#include "Engine/AI/BehaviourTree.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/Random.h"
#include "Engine/Runtime.h"

namespace Engine {
namespace Bt {

enum class Status { Running, Succeeded, Failed };

struct Tick {
    const Blackboard& blackboard;
    double now;
    // A running tree whose steps ask for no time keeps infinity here, and only a blackboard change
    // wakes it.
    double wakeTime = std::numeric_limits<double>::infinity();

    void WakeAt(double time) { wakeTime = std::min(wakeTime, time); }
};

class Step {
public:
    virtual ~Step() = default;
    // A step that has ended is ready to start again.
    virtual Status Run(Tick& tick) = 0;
    // Stops it where it is, and makes it ready to start again.
    virtual void Reset() {}
    virtual bool WantsToTakeOver(const Blackboard&) const { return false; }
};

namespace {

constexpr float kDefaultVariance = 0.05f;

double Varied(float seconds, float variance) { return seconds + Random().Float(-variance / 2, variance / 2); }

// A selector goes on while its children fail, a sequence while they succeed.
class Composite : public Step {
public:
    Composite(Status goOn, std::vector<Task> children) : goOn_(goOn), children_(std::move(children)) {}

    Status Run(Tick& tick) override {
        // Only a selector looks back. Reset comes before the new index, because it must stop the
        // child that current_ still names; then i equals current_ and the loop ends, so the
        // earliest willing child wins.
        for (size_t i = 0; goOn_ == Status::Failed && i < current_; ++i) {
            if (!children_[i]->WantsToTakeOver(tick.blackboard)) continue;
            Reset();
            current_ = i;
        }
        // Also the answer when there are no children: an empty selector fails, an empty sequence
        // succeeds.
        Status status = goOn_;
        for (; current_ < children_.size(); ++current_) {
            status = children_[current_]->Run(tick);
            if (status != goOn_) break;
        }
        if (status != Status::Running) current_ = 0;
        return status;
    }

    // Only the current child can be halfway: the earlier ones have ended and the later ones have
    // not begun.
    void Reset() override { children_[std::exchange(current_, 0)]->Reset(); }

private:
    Status goOn_;
    std::vector<Task> children_;
    size_t current_ = 0;
};

class Repeater : public Step {
public:
    Repeater(float interval, Action action, Task child)
        : interval_(interval), action_(std::move(action)), child_(std::move(child)) {}

    Status Run(Tick& tick) override {
        if (tick.now >= dueTime_) {
            // Counted from this tick and not from the last due time, so a late tick does not bring
            // a burst of calls. An interval of 2 gives 1.95 to 2.05 seconds.
            dueTime_ = tick.now + Varied(interval_, interval_ * kDefaultVariance);
            action_();
        }
        tick.WakeAt(dueTime_);
        const Status status = child_->Run(tick);
        // Zero is long past due, so the next start calls the action at once.
        if (status != Status::Running) dueTime_ = 0;
        return status;
    }

    void Reset() override {
        dueTime_ = 0;
        child_->Reset();
    }

private:
    float interval_;
    Action action_;
    Task child_;
    double dueTime_ = 0;
};

class Guard : public Step {
public:
    Guard(std::string key, int value, Task child) : key_(std::move(key)), value_(value), child_(std::move(child)) {}

    Status Run(Tick& tick) override {
        // A value that went away and came back between two ticks starts the child anew.
        const long changes = tick.blackboard.Changes(key_);
        // The count is noted before the child runs, so the child's own write to this key is
        // noticed at the next tick. Going from 1 to 0 and back raises it by two, though the value
        // looks the same.
        if (std::exchange(seenChanges_, changes) != changes) Reset();
        // Once entered, the value needs no test: a change would have cleared entered_ just above.
        if (!entered_ && !Holds(tick.blackboard)) return Status::Failed;
        const Status status = child_->Run(tick);
        entered_ = status == Status::Running;
        return status;
    }

    void Reset() override {
        if (std::exchange(entered_, false)) child_->Reset();
    }

    bool WantsToTakeOver(const Blackboard& blackboard) const override { return Holds(blackboard); }

private:
    bool Holds(const Blackboard& blackboard) const { return blackboard.Get<int>(key_) == value_; }

    std::string key_;
    int value_;
    Task child_;
    long seenChanges_ = 0;
    bool entered_ = false;
};

class Deed : public Step {
public:
    explicit Deed(Action action) : action_(std::move(action)) {}

    Status Run(Tick&) override {
        action_();
        return Status::Succeeded;
    }

private:
    Action action_;
};

class Pause : public Step {
public:
    Pause(float seconds, float variance) : seconds_(seconds), variance_(variance) {}

    Status Run(Tick& tick) override {
        if (!endTime_) endTime_ = tick.now + Varied(seconds_, variance_);
        if (tick.now < *endTime_) {
            tick.WakeAt(*endTime_);
            return Status::Running;
        }
        Reset();
        return Status::Succeeded;
    }

    void Reset() override { endTime_.reset(); }

private:
    float seconds_, variance_;
    std::optional<double> endTime_;
};

class Forever : public Step {
public:
    Status Run(Tick&) override { return Status::Running; }
};

}  // namespace

Task Selector(std::vector<Task> children) { return std::make_shared<Composite>(Status::Failed, std::move(children)); }
Task Sequence(std::vector<Task> children) {
    return std::make_shared<Composite>(Status::Succeeded, std::move(children));
}
Task Do(Action action) { return std::make_shared<Deed>(std::move(action)); }
Task Hold() { return std::make_shared<Forever>(); }

Task Every(float interval, Action action, Task child) {
    return std::make_shared<Repeater>(interval, std::move(action), std::move(child));
}

Task Wait(float seconds, std::optional<float> variance) {
    return std::make_shared<Pause>(seconds, variance.value_or(seconds * kDefaultVariance));
}

Task While(std::string key, int value, Task child) {
    return std::make_shared<Guard>(std::move(key), value, std::move(child));
}

}  // namespace Bt

BehaviourTree::BehaviourTree(Owner owner, Blackboard& blackboard, Bt::Task task)
    : blackboard_(blackboard), owner_(std::move(owner)), task_(std::move(task)) {}

void BehaviourTree::Start() {
    if (std::exchange(running_, true)) return;
    Service<TreeClock>().trees_.emplace_back(this);
    Tick();
}

void BehaviourTree::Tick() {
    // Taken first, so that what the tree's own actions write wakes it again.
    seenChanges_ = blackboard_.Changes();
    Bt::Tick tick{blackboard_, Time()};
    // A task that has ended makes the tree due at the clock's next step. Running it again here
    // would never return for a task that ends at once.
    wakeTime_ = task_->Run(tick) == Bt::Status::Running ? tick.wakeTime : tick.now;
}

void TreeClock::Step() {
    const double now = Time();
    // Trees that start during the loop have just had their first tick and wait for the next step.
    // Going by index also survives the list growing meanwhile.
    const size_t count = trees_.size();
    for (size_t i = 0; i < count; ++i) {
        BehaviourTree* tree = trees_[i].Get();
        if (!tree || !tree->owner_) continue;
        if (tree->wakeTime_ <= now || tree->seenChanges_ != tree->blackboard_.Changes()) tree->Tick();
    }
    std::erase_if(trees_, [](const Handle<BehaviourTree>& tree) { return !tree; });
}

}  // namespace Engine
