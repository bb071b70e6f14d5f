// Behaviour trees. A tree sleeps until its next wait is over or its blackboard changes, and is then run from the root,
// once a frame at most: a change made anywhere takes effect at the clock's next tick, never inside the writer's call.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/AI/Blackboard.h"
#include "Engine/Core/Event.h"

namespace Engine {

namespace Bt {

class Step;
using Task = std::shared_ptr<Step>;

// Runs the first child that does not fail. An earlier condition that comes to hold takes over from a later child.
Task Selector(std::vector<Task> children);
// Runs the children in turn, until one fails.
Task Sequence(std::vector<Task> children);
// Calls the action when it starts and then every `interval`, give or take 2.5 %, while its child runs.
Task Every(float interval, Action action, Task child);
Task Do(Action action);
// Lasts `seconds`, give or take half the variance, which is 5 % of them unless given.
Task Wait(float seconds, std::optional<float> variance = std::nullopt);
// Never ends by itself.
Task Hold();

// Runs its child while the key holds the value, and fails as soon as it does not.
Task While(std::string key, int value, Task child);
template <class Enum>
Task While(std::string key, Enum value, Task child) {
    return While(std::move(key), static_cast<int>(value), std::move(child));
}

}  // namespace Bt

// The root: when its task ends, it starts it again at the next tick.
class BehaviourTree : public Object {
public:
    // The blackboard must last as long as the tree, which stops when its owner ends.
    BehaviourTree(Owner owner, Blackboard& blackboard, Bt::Task task);

    // Runs the first tick at once.
    void Start();
    bool IsRunning() const { return running_; }

private:
    friend class TreeClock;
    void Tick();

    // What the clock reads at every step comes first.
    double wakeTime_ = 0;
    long seenChanges_ = 0;
    Blackboard& blackboard_;
    Owner owner_;
    Bt::Task task_;
    bool running_ = false;
};

// The clock of all trees: `Service<TreeClock>()`.
class TreeClock {
public:
    void Step();

private:
    friend class BehaviourTree;
    std::vector<Handle<BehaviourTree>> trees_;
};

}  // namespace Engine
