// Keeps the member map of each props class, so that a class is described once.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "Framework/UI/Props/BoundMember.h"

namespace Framework {

class StateFactory {
public:
    static std::shared_ptr<const MemberMap> GetCache(std::type_index type);
    static void AddCache(std::type_index type, std::shared_ptr<const MemberMap> members);

private:
    std::unordered_map<std::type_index, std::shared_ptr<const MemberMap>> StateCahce;
};

}  // namespace Framework
