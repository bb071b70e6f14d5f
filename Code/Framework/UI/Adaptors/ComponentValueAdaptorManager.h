// Applies the recorded changes of props to a view, through the adaptors. Where each member leads is looked up once for
// each view and kept until the view is gone.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "Engine/Routines/Routine.h"
#include "Framework/Managers/ManagerBase.h"
#include "Framework/UI/Adaptors/AComponentAdaptor.h"

namespace Framework {

class ComponentValueAdaptorManager
    : public ManagerBase<ComponentValueAdaptorManager, ComponentAdaptorProcessAttribute> {
public:
    void Start() override;
    void SetComponentValue(Node& view, AStateBase& aState);

    std::size_t CachedViewCount() const { return componentValueCacheMap.size(); }

private:
    struct ComponentValueCahce {
        Handle<Behaviour> UIBehaviour;  // for a widget binding
        Handle<Node> Transform;         // for a node binding
        ComponentValueBind ValueBind;
        ComponentFactory ItemType;
    };
    struct BindCache {
        Handle<Node> view;  // tells the view from a later node at its address
        std::unordered_map<std::string, ComponentValueCahce> members;
    };

    BindCache TransformStateBind(Node& view, const AStateBase& aState) const;
    void Apply(const ComponentValueCahce& member, const std::any& value) const;
    Routine PurgeCaches();

    std::map<BindType, std::unique_ptr<AComponentAdaptor>> adaptorMap;
    std::unordered_map<const Node*, BindCache> componentValueCacheMap;
};

}  // namespace Framework
