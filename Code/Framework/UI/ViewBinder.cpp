#include "Framework/UI/ViewBinder.h"

#include "Framework/Tools/Strings.h"
#include "Framework/Tools/VnDebug.h"
#include "Framework/UI/Adaptors/ComponentValueAdaptorManager.h"
#include "Framework/UI/IComponent.h"

namespace Framework {

void ViewBinder::SetComponentValue(Node& view, AStateBase& aState) {
    ComponentValueAdaptorManager::Inst().SetComponentValue(view, aState);
}

void ViewBinder::SetTransformPath(IComponent& component) {
    for (const IComponent::NodeField& field : component.fields_) {
        Node* node = component.Transform->Find(field.path);
        if (!node) {
            VnDebug::LogError(fmt::format("自动设置节点失败：{0} - {1}", FullNameOf(typeid(component)), field.path));
        } else if (!field.assign(*node)) {
            VnDebug::LogError(fmt::format("节点没有对应组件：type【{0}】 - {1}", FullNameOf(field.type), field.path));
        }
    }
}

}  // namespace Framework
