#include "Framework/UI/IComponent.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Framework/Tools/Strings.h"
#include "Framework/Tools/VnDebug.h"
#include "Framework/UI/Props/AStateBase.h"
#include "Framework/UI/ViewBinder.h"

namespace Framework {

void IComponent::Load(Node* parent) {
    if (!resPath.empty()) Instantiate(ViewBinder::Load<Template>(resPath).get(), parent);
}

void IComponent::AsyncLoad(Action callback, Node* parent) {
    if (resPath.empty()) return;
    const auto onLoaded = [self = Handle(this), parent = Handle(parent), path = resPath,
                           callback = std::move(callback)](const std::shared_ptr<Template>& source) {
        if (self) {
            self->Instantiate(source.get(), parent.Get());
        } else if (source) {
            ViewBinder::Unload(path);
        }
        if (callback) callback();
    };
    if (ViewBinder::AsyncLoad<Template>(resPath, onLoaded) == IResMgr::kNoTask) onLoaded(nullptr);
}

void IComponent::SetView(Node& view) {
    Transform = view;
    ViewBinder::SetTransformPath(*this);
}

void IComponent::Open() {
    IsOpen = true;
    if (Transform) Transform->SetActive(true);
}

void IComponent::Close() {
    IsOpen = false;
    if (Transform) Transform->SetActive(false);
}

void IComponent::Destroy() {
    ViewBinder::Destroy(Transform.Get());
    ReleaseTemplate();
    IsDestroy = true;
    End();
}

void IComponent::ShowChanges(PropsBase& props) {
    if (Transform && props.IsChanged()) ViewBinder::SetComponentValue(*Transform, props);
}

void IComponent::ReportWrongProps(const PropsBase& props) {
    VnDebug::LogError("类型转换失败:" + NameOf(typeid(props)));
}

void IComponent::Instantiate(const Template* source, Node* parent) {
    if (!source) return;
    IsLoad = true;
    SetView(source->Instantiate(parent ? *parent : SceneRoot()));
    Init();
}

void IComponent::ReleaseTemplate() {
    if (IsLoad) ViewBinder::Unload(std::exchange(resPath, ""));
}

}  // namespace Framework
