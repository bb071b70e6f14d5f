#include "Framework/UI/Component.h"

#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"

namespace Framework {

// Sits on a list item's view, so that the item goes when the view does.
class ItemKeeper : public Behaviour {
public:
    explicit ItemKeeper(std::unique_ptr<IComponent> item) : item_(std::move(item)) {}
    ~ItemKeeper() override { item_->ReleaseTemplate(); }

    static void Keep(std::unique_ptr<IComponent> item) {
        if (Node* view = item->Transform.Get()) {
            view->Add<ItemKeeper>(std::move(item));
        } else {
            Service<Scene>().Retire(std::move(item));
        }
    }

private:
    std::unique_ptr<IComponent> item_;
};

IComponent& LoadItem(std::unique_ptr<IComponent> item, const ComponentAttribute& attribute, Node* parent) {
    IComponent& made = *item;
    made.SetResourcePath(attribute.Path);
    if (attribute.IsAsyncLoad) {
        const auto waiting = std::make_shared<std::unique_ptr<IComponent>>(std::move(item));
        made.AsyncLoad([waiting] { ItemKeeper::Keep(std::move(*waiting)); }, parent);
    } else {
        made.Load(parent);
        ItemKeeper::Keep(std::move(item));
    }
    return made;
}

}  // namespace Framework
