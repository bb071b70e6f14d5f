#include "Engine/AI/Blackboard.h"

#include <utility>

#include "Engine/Runtime.h"

namespace Engine {

Blackboard& Blackboard::Shared(const std::string& name) { return Service<std::map<std::string, Blackboard>>()[name]; }

int Blackboard::Read(std::string_view key) const {
    if (const auto found = values_.find(key); found != values_.end()) return found->second;
    return parent_ ? parent_->Read(key) : 0;
}

void Blackboard::Write(std::string_view key, int value) {
    if (parent_ && parent_->values_.contains(key)) return parent_->Write(key, value);
    if (std::exchange(values_[std::string(key)], value) != value) ++changes_;
}

}  // namespace Engine
