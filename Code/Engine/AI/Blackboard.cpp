/*
 * Looks keys up through the chain of parents and counts real changes, which is how trees learn
 * that something was written.
 */
#include "Engine/AI/Blackboard.h"

#include <utility>

#include "Engine/Runtime.h"

namespace Engine {

Blackboard& Blackboard::Shared(const std::string& name) { return Service<std::map<std::string, Blackboard>>()[name]; }

Blackboard::Entry Blackboard::Read(std::string_view key) const {
    if (const auto found = values_.find(key); found != values_.end()) return found->second;
    return parent_ ? parent_->Read(key) : Entry{};
}

void Blackboard::Write(std::string_view key, int value) {
    if (parent_ && parent_->values_.contains(key)) return parent_->Write(key, value);
    Entry& entry = values_[std::string(key)];
    // A new key starts at 0, so writing 0 to it counts as no change.
    if (std::exchange(entry.value, value) == value) return;
    ++entry.changes;
    ++changes_;
}

}  // namespace Engine
