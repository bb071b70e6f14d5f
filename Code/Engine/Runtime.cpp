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
    Get<Scene>().Clear();
    Get<Routines>().Step();
    Get<Scene>().FreeRetired();
    while (!services_.empty()) {
        const Kept kept = services_.back();
        services_.pop_back();
        kept.destroy(kept.service);
        slots_[kept.slot] = nullptr;
    }
    current_ = nullptr;
}

void Runtime::Step(float seconds) {
    if (!failure_.empty()) return;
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

    Scene& scene = Get<Scene>();
    if (platform_.web) platform_.web->Poll();
    scene.StartBehaviours();
    if (frame_ == 1 && focused_ && failure_.empty()) scene.NotifyFocus(true);

    Get<Input>().BeginFrame();
    Get<Pointers>().Dispatch();
    scene.Update();

    Get<Routines>().Step();
    Get<Tweens>().Step(seconds);
    Get<TreeClock>().Step();

    scene.LateUpdate();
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
        if (failure_.empty()) Get<Scene>().NotifyQuit();
    } catch (const Stopped&) {
    }
}

void Runtime::Fail(std::string why) {
    if (!failure_.empty() || std::exchange(failing_, true)) return;
    try {
        if (beforeFailing) beforeFailing();
    } catch (const Stopped&) {
    }
    failure_ = std::move(why);
}

void Stop(std::string why) {
    if (!Runtime::Exists()) Panic(why);
    Runtime::Current().Fail(why);
    throw Stopped(why);
}

size_t Runtime::NextSlot() {
    static size_t count = 0;
    return count++;
}

void Runtime::Keep(Kept kept) {
    if (slots_.size() <= kept.slot) slots_.resize(kept.slot + 1);
    slots_[kept.slot] = kept.service;
    services_.push_back(kept);
}

}  // namespace Engine
