/*
 * Turns triggers, flags and the ends of clips into one current state, whose clip ClipDriver plays.
 * Load builds the tables, and every change of state goes through Enter, which starts the new clip
 * from its beginning. States, triggers and flags hold pointers into states_, so that list must not
 * grow or be reordered once Load has linked it.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Settings.h"

namespace Engine {
namespace {

template <class Items>
auto* Require(Items& items, std::string_view name, std::string_view kind, const Node& node) {
    const auto found = std::ranges::find(items, name, &Items::value_type::name);
    if (found == items.end()) LogError("The animator of \"{}\" has no {} \"{}\"", node.Path(), kind, name);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

void Animator::Load(Settings& settings) {
    const Value& states = settings.Take("states");
    for (const auto& [name, state] : states.Members()) {
        states_.push_back({name, NodeClip(state["clip"], GetNode(), settings, "states"), state["loop"].AsBool()});
    }
    // An entry left out quietly means no state; an unknown name is logged and then means the same.
    const auto named = [this](const Value& name) -> const State* {
        return name.IsNull() ? nullptr : Require(states_, name.AsString(), "state", GetNode());
    };
    // A second pass, since `next` may name a state further down, and pointers taken while states_
    // was still growing could dangle.
    for (State& state : states_) state.next = named(states[state.name]["next"]);
    for (const auto& [name, state] : settings.Take("triggers").Members()) triggers_.push_back({name, named(state)});
    for (const auto& [name, flag] : settings.Take("flags").Members()) {
        flags_.push_back({name, named(flag["on"]), named(flag["off"])});
    }
    start_ = named(settings.Take("start"));
    Enter(start_);
}

void Animator::SetTrigger(std::string_view name) {
    if (const Trigger* trigger = Require(triggers_, name, "trigger", GetNode())) Enter(trigger->state);
}

void Animator::SetFlag(std::string_view name, bool value) {
    Flag* flag = Require(flags_, name, "flag", GetNode());
    // Setting the value it already has does nothing, so the clip that is playing is not restarted.
    if (flag && std::exchange(flag->value, value) != value) Enter(value ? flag->on : flag->off);
}

bool Animator::GetFlag(std::string_view name) const {
    const Flag* flag = Require(flags_, name, "flag", GetNode());
    return flag && flag->value;
}

void Animator::Enter(const State* state) {
    state_ = state;
    Begin(state ? &state->clip : nullptr, {.loop = state && state->loop});
}

void Animator::OnEnded() {
    if (state_ && state_->next) Enter(state_->next);
}

// A hidden node starts over, so that a collected item is whole when it is shown again. Its flags still hold, and so
// does a state that has not had a frame yet.
void Animator::OnDisable() {
    if (GetPlayhead().time == 0 && !GetPlayhead().ended) return;
    // The first set flag in flags_ decides; with none set, the start state returns.
    const auto set = std::ranges::find(flags_, true, &Flag::value);
    Enter(set == flags_.end() ? start_ : set->on);
}

}  // namespace Engine
