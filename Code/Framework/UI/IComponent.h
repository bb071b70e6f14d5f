// What windows, sub-windows and list items share: a view, the fields bound to its nodes, and the life cycle of load,
// open, close and destroy. What a component owns (tweens, routines, listeners) stops when it is destroyed; its memory
// lasts to the end of the frame, so it may be destroyed from inside its own code.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Engine/Scene/Node.h"
#include "Framework/Basics.h"

namespace Engine {
class Template;
}

namespace Framework {

class PropsBase;

class IComponent : public Object {
public:
    // The view comes from a template, by one of the loads...
    void SetResourcePath(std::string path) { resPath = std::move(path); }
    // These instantiate it under `parent`, or else under the scene's root, bind the fields and run `Init`. A template
    // that cannot be loaded leaves `IsLoad` false; the callback runs all the same.
    void Load(Node* parent = nullptr);
    void AsyncLoad(Action callback, Node* parent = nullptr);
    // ...or is a node that exists already. The fields are bound; the owner runs `Init` when it wants to.
    void SetView(Node& view);

    virtual void Init() {}
    virtual void Open();
    virtual void Close();
    virtual void Update() {}
    virtual void Destroy();

    // Takes the props and shows their changes; props without changes are ignored.
    virtual void SetProps(const std::shared_ptr<PropsBase>& props) = 0;

    Handle<Node> Transform;  // the view's root
    bool IsLoad = false;
    bool IsOpen = false;
    bool IsDestroy = false;

protected:
    void ShowChanges(PropsBase& props);
    static void ReportWrongProps(const PropsBase& props);

private:
    template <class T>
    friend class Field;
    friend class ItemKeeper;
    friend struct ViewBinder;

    struct NodeField {
        std::string path;
        std::type_index type;
        std::function<bool(Node&)> assign;  // false when the node lacks the widget
    };

    void Instantiate(const Template* source, Node* parent);
    void ReleaseTemplate();

    std::string resPath;
    std::vector<NodeField> fields_;
};

// A member of a component that holds the node, or the behaviour on it, at a path under the view:
// `Field<Button> close{this, "BG/close"};`
template <class T>
class Field : public Handle<T> {
public:
    Field(IComponent* component, std::string path) {
        component->fields_.push_back({std::move(path), typeid(T), [this](Node& node) { return Assign(node); }});
    }
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

private:
    bool Assign(Node& node) {
        Handle<T>& handle = *this;
        if constexpr (std::is_same_v<T, Node>) {
            handle = &node;
        } else {
            handle = node.TryGet<T>();
        }
        return static_cast<bool>(handle);
    }
};

}  // namespace Framework
