#include "Framework/UI/ViewBinder.h"

#include "Engine/Runtime.h"
#include "Framework/Tools/Strings.h"
#include "Framework/Tools/VnDebug.h"
#include "Framework/UI/Adaptors/ComponentValueAdaptorManager.h"
#include "Framework/UI/IComponent.h"

namespace Framework {

void ViewBinder::SetComponentValue(Node& view, AStateBase& aState) {
    ComponentValueAdaptorManager::Inst().SetComponentValue(view, aState);
}

void ViewBinder::SetTransformPath(IComponent& component) {
    std::string unbound;
    for (const IComponent::NodeField& field : component.fields_) {
        Node* node = component.Transform->Find(field.path);
        if (!node) {
            VnDebug::LogError(fmt::format("自动设置节点失败：{0} - {1}", FullNameOf(typeid(component)), field.path));
        } else if (!field.assign(*node)) {
            VnDebug::LogError(fmt::format("节点没有对应组件：type【{0}】 - {1}", FullNameOf(field.type), field.path));
        } else {
            continue;
        }
        if (unbound.empty()) unbound = field.path;
    }
    // The view's code reaches for every node that it names, so a template without one, such as another template in its
    // place, ends the run here rather than where that code would use what is not there.
    if (!unbound.empty())
        Stop(fmt::format("The template of {} has nothing fit for {}", FullNameOf(typeid(component)), unbound));
}

}  // namespace Framework
