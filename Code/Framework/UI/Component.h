// A component whose view shows a props object T. A list item derives from it and names its template:
//
//     struct Component_Coin : Component<CoinProps> {
//         static constexpr ComponentAttribute kComponent{"UIPrefab/component/coin"};
//     };
#pragma once

#include <memory>

#include "Framework/UI/IComponent.h"
#include "Framework/UI/Props/PropsOf.h"

namespace Framework {

template <class T, class Base = IComponent>
class Component : public Base {
public:
    using PropsType = T;

    // Shows the members whose changes have been recorded.
    void SetProps() {
        // Showing a change can run code that gives this component other props.
        const std::shared_ptr<T> shown = Props;
        this->ShowChanges(*shown);
    }

    void SetProps(const std::shared_ptr<PropsBase>& props) final {
        if (!dynamic_cast<T*>(props.get())) {
            if (props) Base::ReportWrongProps(*props);
        } else if (props->IsChanged()) {
            Props = std::static_pointer_cast<T>(props);
            SetProps();
        }
    }

    std::shared_ptr<T> Props = std::make_shared<T>();
};

using AComponent = Component<PropsBase>;

struct ComponentAttribute {
    const char* Path;
    bool IsAsyncLoad = false;
};

// Loads the item and leaves it in the keeping of its view.
IComponent& LoadItem(std::unique_ptr<IComponent> item, const ComponentAttribute& attribute, Node* parent);

// Makes a list item, with its view under `parent`. It lives until it is destroyed or its view is, so whatever outlives
// the frame holds it by a `Handle`.
template <class Item>
Item& CreateComponent(Node* parent = nullptr) {
    return static_cast<Item&>(LoadItem(std::make_unique<Item>(), Item::kComponent, parent));
}

template <class Item>
Item& CreateComponent(Node& parent) {
    return CreateComponent<Item>(&parent);
}

// For `PropsBase::ComponentType`.
template <class Item>
IComponent& ComponentOf() {
    return CreateComponent<Item>();
}

}  // namespace Framework
