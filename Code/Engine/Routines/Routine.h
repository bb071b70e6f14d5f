// Resumable routines: coroutines that wait for frames or seconds, and end with their owner. Write them as member
// functions that take their arguments by value; a capturing lambda as a coroutine dangles.
#pragma once

#include <coroutine>
#include <cstddef>
#include <utility>
#include <vector>

#include "Engine/Core/Object.h"

namespace Engine {

// `co_await Seconds(1)` resumes in the first later frame by which that much game time has passed.
struct Seconds {
    explicit Seconds(float seconds) : value(seconds) {}
    float value;
};
inline Seconds NextFrame() { return Seconds(0); }

// Nothing of a routine runs until it is started.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        float wait = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Seconds seconds) {
            wait = seconds.value;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class Routines;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

enum class RoutineId : long { None };

// The scheduler: `Service<Routines>()`.
class Routines {
public:
    // Runs the routine up to its first wait at once.
    RoutineId Start(Owner owner, Routine routine);
    // A routine may stop itself; it then ends at its next wait. An id that is not running is ignored.
    void Stop(RoutineId id);
    bool IsRunning(RoutineId id) const;
    void Step();
    // Ends every routine where it waits, without resuming it, as the run does when it ends.
    void Clear();

private:
    struct Entry {
        RoutineId id;
        Owner owner;  // emptied when the routine is over
        Routine routine;
        double wakeTime = 0;
        long lastFrame = 0;
    };
    void Resume(std::size_t index);

    std::vector<Entry> entries_;
    long lastId_ = 0;
};

RoutineId StartRoutine(Owner owner, Routine routine);

}  // namespace Engine
