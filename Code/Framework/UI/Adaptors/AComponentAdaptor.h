// Puts values into one kind of widget or node: an adaptor keeps a setter under each of its keys.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

#include "Engine/Scene/Node.h"
#include "Framework/Managers/ClassType.h"
#include "Framework/UI/Props/BoundMember.h"

namespace Framework {

struct ComponentAdaptorProcessAttribute : ManagerAtrribute {
    explicit ComponentAdaptorProcessAttribute(BindType type) : ManagerAtrribute(static_cast<int>(type)), Type(type) {}

    BindType Type;
};

class AComponentAdaptor : public Object {
public:
    AComponentAdaptor();

    // What the adaptor drives on the node: its widget, which may be missing, or the node itself.
    virtual Object* FindTarget(Node& node) const { return &node; }

    void SetData(Behaviour& widget, const std::string& propName, const std::any& value) const;
    void SetData(Node& node, const std::string& propName, const std::any& value) const;

protected:
    template <class Target>
    using Setters = std::map<std::string, std::function<void(Target&, const std::any&)>>;

    // Adds a setter. It is skipped for a value that is no `Value`, unless that is `std::any`.
    template <class Target, class Value, class Setter>
    void Key(const char* key, Setter setter) {
        const auto call = [setter](auto& target, const std::any& value) {
            if constexpr (std::is_same_v<Value, std::any>) {
                setter(static_cast<Target&>(target), value);
            } else if (const Value* typed = std::any_cast<Value>(&value)) {
                setter(static_cast<Target&>(target), *typed);
            }
        };
        if constexpr (std::is_same_v<Target, Node>) {
            setPropCustomAdaptorMap[key] = call;
        } else {
            setPropActionMap[key] = call;
        }
    }

private:
    Setters<Behaviour> setPropActionMap;
    Setters<Node> setPropCustomAdaptorMap;
};

template <class Widget>
class WidgetAdaptor : public AComponentAdaptor {
public:
    Object* FindTarget(Node& node) const override { return node.TryGet<Widget>(); }
};

}  // namespace Framework
