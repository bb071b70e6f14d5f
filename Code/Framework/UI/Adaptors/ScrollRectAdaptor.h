// Shows a list of props as the items of a scroll view.
#pragma once

#include <vector>

#include "Framework/UI/Adaptors/AComponentAdaptor.h"
#include "Framework/UI/IComponent.h"

namespace Engine {
class ScrollView;
}

namespace Framework {

// The items of one scroll view, in display order. It sits on the view's node, and so goes with it.
class ScrollRectAdaptor : public Behaviour {
public:
    explicit ScrollRectAdaptor(ScrollView& view);

    // Items are reused by position: a list that grows gets new ones at its end, one that shrinks loses its last.
    void Show(const PropsItems& list);

    void AddItem(IComponent& item);
    IComponent* GetItem(int index) const;
    // Forgets the items that have been destroyed.
    void RemoveUnInvalidComponent();

private:
    IComponent* CreateItem(const PropsBase* props);

    Handle<ScrollView> sr;
    std::vector<Handle<IComponent>> Contents;
};

struct ComponentAdaptor_ScrollRect : AComponentAdaptor {
    ComponentAdaptor_ScrollRect();
};

}  // namespace Framework
