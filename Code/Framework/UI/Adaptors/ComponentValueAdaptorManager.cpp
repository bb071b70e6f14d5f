/*
 * Carries changed props to the widgets and nodes they are bound to. Start creates one adaptor for
 * each bind type and launches the purge. SetComponentValue resolves a view's bindings on first
 * use, then drains the state's recorded changes and hands each value to the adaptor of its member.
 */
#include "Framework/UI/Adaptors/ComponentValueAdaptorManager.h"

#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/Tools/Strings.h"
#include "Framework/Tools/VnDebug.h"
#include "Framework/UI/Props/PropsList.h"

namespace Framework {
namespace {

constexpr float kPurgeSeconds = 30;

void FillItemType(const PropsItems& list, ComponentFactory itemType) {
    for (const auto& entry : list.entries)
        if (entry && !entry->ComponentType) entry->ComponentType = itemType;
}

}  // namespace

void ComponentValueAdaptorManager::Start() {
    for (const ClassData* data : GetAllClassDatas()) {
        const BindType type = static_cast<const ComponentAdaptorProcessAttribute&>(*data->Attribute).Type;
        adaptorMap[type] = CreateInstance<AComponentAdaptor>(*data);
    }
    // With the manager as its owner, the routine can't outlive the map it works on.
    IEnumeratorTool::StartCoroutine(this, PurgeCaches());
}

void ComponentValueAdaptorManager::SetComponentValue(Node& view, AStateBase& aState) {
    BindCache& cache = componentValueCacheMap[&view];
    // A new entry has an empty handle, and one left by a destroyed view doesn't yield the node now
    // at that address. Both are resolved again.
    if (cache.view.Get() != &view) cache = TransformStateBind(view, aState);

    // Setting a value may add entries for other views. The reference to this cache survives that,
    // because unordered_map doesn't move its elements when it grows.
    while (const auto name = aState.GetPropertyChange()) {
        const auto member = cache.members.find(*name);
        if (member == cache.members.end()) {
            VnDebug::LogError("State不存在字段:" + *name);
        } else {
            Apply(member->second, aState.GetValue(*name));
        }
    }
}

auto ComponentValueAdaptorManager::TransformStateBind(Node& view, const AStateBase& aState) const -> BindCache {
    BindCache cache{view};
    for (const BoundMember& member : aState.Members()) {
        Node* node = view.Find(member.path);
        if (!node) {
            VnDebug::LogError("节点不存在:" + member.path + "  -" + NameOf(typeid(aState)));
            // The other members are still bound. A later change of this one is logged as an
            // unknown field.
            continue;
        }
        Object* target = adaptorMap.at(member.bind.Type)->FindTarget(*node);
        // The casts sort the target into one of two handles. A missing widget leaves both empty,
        // and Apply then does nothing.
        cache.members[member.name] = {dynamic_cast<Behaviour*>(target), dynamic_cast<Node*>(target), member.bind,
                                      member.itemType};
    }
    return cache;
}

void ComponentValueAdaptorManager::Apply(const ComponentValueCahce& member, const std::any& value) const {
    // Entries without a component type of their own get the member's before the adaptor sees the
    // list.
    if (const auto* list = std::any_cast<PropsItems*>(&value)) FillItemType(**list, member.ItemType);
    const AComponentAdaptor& adaptor = *adaptorMap.at(member.ValueBind.Type);
    if (member.UIBehaviour) {
        adaptor.SetData(*member.UIBehaviour, member.ValueBind.FieldName, value);
    } else if (member.Transform) {
        adaptor.SetData(*member.Transform, member.ValueBind.FieldName, value);
    }
}

Routine ComponentValueAdaptorManager::PurgeCaches() {
    while (true) {
        // Dead members go first, so that a view which loses its last one is dropped in the same
        // round. A live view dropped this way is resolved again at its next change.
        for (auto& [view, cache] : componentValueCacheMap)
            std::erase_if(cache.members,
                          [](const auto& entry) { return !entry.second.UIBehaviour && !entry.second.Transform; });
        std::erase_if(componentValueCacheMap,
                      [](const auto& entry) { return !entry.second.view || entry.second.members.empty(); });
        co_await Seconds(kPurgeSeconds);
    }
}

}  // namespace Framework
