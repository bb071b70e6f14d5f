// The widget types by their full names, as the launcher found them at start-up.
#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "Engine/Runtime.h"

namespace Framework {

class ILTypeHelper {
public:
    static std::map<std::string, std::type_index>& UIComponentTypes() { return Engine::Service<ILTypeHelper>().types_; }

private:
    std::map<std::string, std::type_index> types_;
};

}  // namespace Framework
