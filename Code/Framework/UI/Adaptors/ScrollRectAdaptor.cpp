#include "Framework/UI/Adaptors/ScrollRectAdaptor.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/ScrollView.h"
#include "Framework/Tools/Strings.h"
#include "Framework/Tools/VnDebug.h"
#include "Framework/UI/Props/AdaptorKeys.h"
#include "Framework/UI/Props/PropsList.h"

namespace Framework {

ScrollRectAdaptor::ScrollRectAdaptor(ScrollView& view) : sr(view) {}

void ScrollRectAdaptor::Show(const PropsItems& list) {
    RemoveUnInvalidComponent();
    for (int i = 0; i < list.Count(); ++i) {
        const std::shared_ptr<PropsBase> props = list.entries[i];
        IComponent* item = GetItem(i);
        if (!item) item = CreateItem(props.get());
        if (item) item->SetProps(props);
    }
    for (int i = list.Count(); i < std::ssize(Contents); ++i)
        if (IComponent* surplus = GetItem(i)) surplus->Destroy();
    RemoveUnInvalidComponent();
}

void ScrollRectAdaptor::AddItem(IComponent& item) {
    item.Transform->SetParent(sr->Content());
    Contents.emplace_back(item);
}

IComponent* ScrollRectAdaptor::GetItem(int index) const {
    return index >= 0 && index < std::ssize(Contents) ? Contents[index].Get() : nullptr;
}

void ScrollRectAdaptor::RemoveUnInvalidComponent() {
    std::erase_if(Contents, [](const Handle<IComponent>& item) { return !item || !item->Transform; });
}

IComponent* ScrollRectAdaptor::CreateItem(const PropsBase* props) {
    if (!props || !props->ComponentType) {
        VnDebug::LogError("【类型出错】该类型不是组件:" + (props ? NameOf(typeid(*props)) : "null"));
        return nullptr;
    }
    IComponent& item = props->ComponentType();
    if (!item.IsLoad) {
        item.Destroy();
        return nullptr;
    }
    AddItem(item);
    return &item;
}

ComponentAdaptor_ScrollRect::ComponentAdaptor_ScrollRect() {
    Key<Node, PropsItems*>(AdaptorKeys::kContents, [](Node& node, const PropsItems* list) {
        if (auto* items = node.TryGet<ScrollRectAdaptor>()) {
            items->Show(*list);
        } else if (auto* view = node.TryGet<ScrollView>()) {
            node.Add<ScrollRectAdaptor>(*view).Show(*list);
        } else {
            LogError("{} has no scroll view to show a list in", node.Path());
        }
    });
}

}  // namespace Framework
