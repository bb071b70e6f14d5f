// The behaviours that templates can name: `Service<Behaviours>()`.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Scene/Behaviour.h"

namespace Engine {

class Behaviours {
public:
    template <class T>
    void Add(std::string name) {
        makers_[std::move(name)] = []() -> Behaviour* { return new T; };
    }

    // Null for an unknown name.
    std::unique_ptr<Behaviour> Make(std::string_view name) const {
        const auto found = makers_.find(name);
        return std::unique_ptr<Behaviour>(found == makers_.end() ? nullptr : found->second());
    }

private:
    std::map<std::string, Behaviour* (*)(), std::less<>> makers_;
};

void RegisterEngineBehaviours(Behaviours& behaviours);

}  // namespace Engine
