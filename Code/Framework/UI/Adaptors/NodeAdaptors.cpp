/*
 * Lets props drive a node itself: its visibility, how many children show, and nested props or
 * lists of them. Nested values go back through ViewBinder, so a child can hold bindings of its
 * own.
 */
#include "Framework/UI/Adaptors/NodeAdaptors.h"

#include "Engine/Core/Log.h"
#include "Framework/Tools/Strings.h"
#include "Framework/Tools/VnDebug.h"
#include "Framework/UI/Props/AdaptorKeys.h"
#include "Framework/UI/Props/PropsList.h"
#include "Framework/UI/ViewBinder.h"

namespace Framework {
namespace {

void ShowFirstChildren(Node& node, int count) {
    // With five children and a count of 2, children 0 and 1 are shown and 2 to 4 hidden. A count
    // of 0 hides all of them.
    for (int i = 0; i < node.ChildCount(); ++i) node.Child(i).SetActive(i < count);
}

void SetChildValue(Node& node, const std::any& value) {
    // The cast matches the exact type, so a pointer stored as a derived props class ends in the
    // error branch.
    if (const auto* nested = std::any_cast<PropsBase*>(&value)) {
        ViewBinder::SetComponentValue(node, **nested);
    } else {
        LogError("类型不是props:{}", NameOf(value.type()));
    }
}

void ForeachSetChildValue(Node& node, const PropsItems* list) {
    for (int i = 0; i < list->Count(); ++i) {
        const std::shared_ptr<PropsBase> entry = list->entries[i];
        if (!entry) {
            VnDebug::LogError("list数据错误:" + NameOf(typeid(*list)));
            // Returning here leaves the remaining children as they were, shown or hidden.
            return;
        }
        node.SetActive(true);
        // No children are created: of five entries on three children, the last two are ignored.
        if (i < node.ChildCount()) ViewBinder::SetComponentValue(node.Child(i), *entry);
    }
    ShowFirstChildren(node, list->Count());
}

}  // namespace

CustomLogicAdaptor_TransformChild::CustomLogicAdaptor_TransformChild() {
    Key<Node, int>(AdaptorKeys::kShowChildren, ShowFirstChildren);
}

CustomLogicAdaptor_Transform::CustomLogicAdaptor_Transform() {
    Key<Node, bool>(AdaptorKeys::kShow, [](Node& node, bool shown) { node.SetActive(shown); });
}

CustomLogicAdaptor_NodeHelper::CustomLogicAdaptor_NodeHelper() {
    // Taking any value lets SetChildValue report a wrong type, which the typed key below skips
    // silently.
    Key<Node, std::any>(AdaptorKeys::kNested, SetChildValue);
    Key<Node, PropsItems*>(AdaptorKeys::kChildren, ForeachSetChildValue);
}

}  // namespace Framework
