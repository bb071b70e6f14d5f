#include "Framework/UI/Props/StateFactory.h"

#include "Engine/Runtime.h"

namespace Framework {

std::shared_ptr<const MemberMap> StateFactory::GetCache(std::type_index type) {
    const auto& cache = Service<StateFactory>().StateCahce;
    const auto found = cache.find(type);
    return found == cache.end() ? nullptr : found->second;
}

void StateFactory::AddCache(std::type_index type, std::shared_ptr<const MemberMap> members) {
    Service<StateFactory>().StateCahce[type] = std::move(members);
}

}  // namespace Framework
