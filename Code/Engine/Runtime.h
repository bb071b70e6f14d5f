// One run of the game: the frame loop, and the home of all process-wide state. There is at most one at a time, and a
// process may start another once it is gone.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

struct Platform;

inline constexpr float kFrameSeconds = 1.0f / 60;

class Runtime {
public:
    explicit Runtime(Platform& platform);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static bool Exists() { return current_ != nullptr; }
    static Runtime& Current() { return *current_; }

    // Plays one frame. The first is followed by the focus gain that every start counts as.
    void Step(float seconds = kFrameSeconds);
    // Tells the scene and holds the sound. The host does not step the game while it has no focus.
    void SetFocus(bool focused);
    bool HasFocus() const { return focused_; }
    // Tells the scene that the app is ending, unless the run has failed.
    void Quit();

    // Ends a run that cannot go on: `beforeFailing` runs once, then no further frame is played, and the host exits
    // with this line.
    void Fail(std::string why);
    // The same from where the run cannot be left at once, such as the drawing of a frame or another thread: the run
    // fails at the start of its next step, or at its quit. Only the first is taken, and is then true. Any thread.
    bool FailSoon(std::string why);
    const std::string& Failure() const { return failure_; }
    // From the start of Fail on, while `beforeFailing` runs too.
    bool Failing() const { return failing_ || !failure_.empty(); }
    // Set by the game, to save what can be saved.
    std::function<void()> beforeFailing;

    Platform& GetPlatform() const { return platform_; }
    double Time() const { return time_; }
    float DeltaTime() const { return deltaTime_; }
    long Frame() const { return frame_; }

    template <class T>
    T& Get() {
        static const size_t slot = NextSlot();
        if (slot < slots_.size() && slots_[slot]) return *static_cast<T*>(slots_[slot]);
        T* service = new T();
        Keep({slot, service, [](void* kept) { delete static_cast<T*>(kept); }});
        return *service;
    }

private:
    struct Kept {
        size_t slot;
        void* service;
        void (*destroy)(void*);
    };
    static size_t NextSlot();
    void Keep(Kept kept);
    void PlayStep(float seconds);
    // Fails with what FailSoon was told, if anything.
    bool FailNow();

    static inline Runtime* current_ = nullptr;
    Platform& platform_;
    std::vector<void*> slots_;
    std::vector<Kept> services_;
    std::string failure_;
    bool failing_ = false;
    std::mutex soonMutex_;
    std::string soon_;
    double time_ = 0;
    float deltaTime_ = 0;
    long frame_ = 0;
    bool focused_ = true;
};

// Thrown by Stop. The frame, the change of focus and the quit catch it, and the run ends there.
struct Stopped : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Fails the run and leaves what was being done, for a step that cannot go on, such as one that needs content that the
// package lacks. Outside a frame the host catches it.
[[noreturn]] void Stop(std::string why);

// The one T of this run, made on first use. When the run ends the scene is destroyed, then these, newest first.
template <class T>
T& Service() {
    return Runtime::Current().Get<T>();
}

inline Platform& GetPlatform() { return Runtime::Current().GetPlatform(); }
// Seconds of play since the start.
inline double Time() { return Runtime::Current().Time(); }
inline float DeltaTime() { return Runtime::Current().DeltaTime(); }

}  // namespace Engine
