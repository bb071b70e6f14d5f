/*
 * Plays a run frame by frame and owns the services that Get makes on first use. Step hands a frame
 * to PlayStep, which moves the clock and then calls the scene, input, routines, tweens and trees
 * in a fixed order. Once failure_ is set, no further frame is played. FailSoon only leaves its
 * message in soon_, which Step and Quit pass on to Fail.
 */
#include "Engine/Runtime.h"

#include <utility>

#include "Engine/AI/BehaviourTree.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Pointers.h"
#include "Engine/Platform/AudioOutput.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Platform/Web.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Behaviours.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

Runtime::Runtime(Platform& platform) : platform_(platform) {
    if (current_) Panic("two runtimes at once");
    current_ = this;
    RegisterEngineBehaviours(Get<Behaviours>());
}

Runtime::~Runtime() {
    // Nothing of the run goes on once it ends: its routines are dropped where they wait, for what they would come back
    // to, the scene and the windows, is being taken down.
    Get<Scene>().Clear();
    Get<Routines>().Clear();
    Get<Scene>().FreeRetired();
    while (!services_.empty()) {
        // Popped before it is destroyed, so that a service first asked for by a destructor lands
        // at the back and goes next. current_ stays set until the list is empty, because
        // destructors may still call Service.
        const Kept kept = services_.back();
        services_.pop_back();
        kept.destroy(kept.service);
        slots_[kept.slot] = nullptr;
    }
    current_ = nullptr;
}

void Runtime::Step(float seconds) {
    if (!failure_.empty() || FailNow()) return;
    try {
        PlayStep(seconds);
    } catch (const Stopped&) {
        // The run has failed, and says why.
    }
}

void Runtime::PlayStep(float seconds) {
    deltaTime_ = seconds;
    time_ += seconds;
    ++frame_;

    // A part of the frame that fails the run without leaving it, as a step of the start does, ends the frame there.
    Scene& scene = Get<Scene>();
    if (platform_.web) platform_.web->Poll();
    if (!failure_.empty()) return;
    scene.StartBehaviours();
    if (!failure_.empty()) return;
    // A change of focus before the first frame is only recorded, since SetFocus tells the scene
    // nothing while frame_ is 0.
    if (frame_ == 1 && focused_) scene.NotifyFocus(true);
    if (!failure_.empty()) return;

    Get<Input>().BeginFrame();
    Get<Pointers>().Dispatch();
    if (!failure_.empty()) return;
    scene.Update();
    if (!failure_.empty()) return;

    Get<Routines>().Step();
    if (!failure_.empty()) return;
    Get<Tweens>().Step(seconds);
    if (!failure_.empty()) return;
    Get<TreeClock>().Step();
    if (!failure_.empty()) return;

    scene.LateUpdate();
    // Last, so that pointers to what was destroyed during the frame hold until here.
    scene.FreeRetired();
}

void Runtime::SetFocus(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    if (!focused) {
        Get<Input>().Reset();
        Get<Pointers>().Cancel();
    }
    if (platform_.audio) platform_.audio->SetSuspended(!focused);
    try {
        if (frame_ > 0 && failure_.empty()) Get<Scene>().NotifyFocus(focused);
    } catch (const Stopped&) {
    }
}

void Runtime::Quit() {
    try {
        if (failure_.empty() && !FailNow()) Get<Scene>().NotifyQuit();
    } catch (const Stopped&) {
    }
}

void Runtime::Fail(std::string why) {
    // failing_ turns away a second Fail from within beforeFailing, so the first reason is the one
    // kept. A Stop in there still throws, and is caught below.
    if (!failure_.empty() || std::exchange(failing_, true)) return;
    try {
        if (beforeFailing) beforeFailing();
    } catch (const Stopped&) {
    }
    failure_ = std::move(why);
}

bool Runtime::FailSoon(std::string why) {
    const std::scoped_lock lock(soonMutex_);
    if (!soon_.empty()) return false;
    soon_ = std::move(why);
    return true;
}

bool Runtime::FailNow() {
    std::string why;
    {
        // Released before Fail, because beforeFailing may call FailSoon, which takes the same
        // lock. The text is copied, not moved, so that later calls of FailSoon still find it
        // taken.
        const std::scoped_lock lock(soonMutex_);
        why = soon_;
    }
    if (why.empty()) return false;
    Fail(std::move(why));
    return true;
}

void Stop(std::string why) {
    if (!Runtime::Exists()) Panic(why);
    Runtime::Current().Fail(why);
    throw Stopped(why);
}

size_t Runtime::NextSlot() {
    // Counts types over the whole process, not the run: in a second run the first service made may
    // have slot 5, and slots_ then grows to six entries, five of them null.
    static size_t count = 0;
    return count++;
}

void Runtime::Keep(Kept kept) {
    if (slots_.size() <= kept.slot) slots_.resize(kept.slot + 1);
    slots_[kept.slot] = kept.service;
    services_.push_back(kept);
}

}  // namespace Engine
