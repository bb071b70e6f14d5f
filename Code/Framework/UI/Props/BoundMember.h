// One member of a props class, and the node, widget and adaptor key that it drives.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Core/Math.h"
#include "Framework/Basics.h"

namespace Engine {
class Rig;
struct Sprite;
}  // namespace Engine

namespace Framework {

class AStateBase;
class IComponent;
class PropsBase;
class PropsItems;

// Makes a list item.
using ComponentFactory = IComponent& (*)();

// Selects the adaptor: a kind of widget or, from `ScrollRectAdaptor` on, something that is done to the node.
enum class BindType {
    Text,
    Image,
    Button,
    IButton,
    Slider,
    Skeleton,
    ScrollRectAdaptor,
    Transforms,
    TransformChild,
    ViewAutoLogic,
};

struct ComponentValueBind {
    BindType Type;
    std::string FieldName;  // the adaptor key
};

// The types that a bound member can have.
using FieldPointer = std::variant<std::string*, bool*, int*, float*, Color*, Action*, std::shared_ptr<Sprite>*,
                                  std::shared_ptr<Rig>*, PropsBase*, PropsItems*>;

struct BoundMember {
    std::string name;
    std::string path;  // from the view's root
    ComponentValueBind bind;
    std::function<FieldPointer(AStateBase&)> field;     // unset for a property
    std::function<std::any(const AStateBase&)> getter;  // unset for a field
    ComponentFactory itemType = nullptr;                // of a scroll list's entries that name none themselves
};

using MemberMap = std::vector<BoundMember>;

}  // namespace Framework
