// What a props class says in its `Describe`: one line for each bound member, with the member's name and the path of
// the node that it drives.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "Framework/UI/Props/AdaptorKeys.h"
#include "Framework/UI/Props/PropsList.h"

namespace Framework {

template <class Item>
IComponent& ComponentOf();

template <class P>
class Bindings {
public:
    using Name = const std::string&;
    using Path = const std::string&;

    explicit Bindings(MemberMap& members) : members_(members) {}

    // A language key shows its text, anything else shows as it is.
    void Text(Name name, std::string P::*field, Path path) {
        Bind(name, field, path, BindType::Text, AdaptorKeys::kText);
    }
    void Text(Name name, int P::*field, Path path) { Bind(name, field, path, BindType::Text, AdaptorKeys::kText); }
    void TextColor(Name name, Color P::*field, Path path) {
        Bind(name, field, path, BindType::Text, AdaptorKeys::kColor);
    }

    // The member is the path of a sprite, or the sprite.
    void Sprite(Name name, std::string P::*field, Path path) {
        Bind(name, field, path, BindType::Image, AdaptorKeys::kSprite);
    }
    void Sprite(Name name, std::shared_ptr<Engine::Sprite> P::*field, Path path) {
        Bind(name, field, path, BindType::Image, AdaptorKeys::kSprite);
    }
    void ImageColor(Name name, Color P::*field, Path path) {
        Bind(name, field, path, BindType::Image, AdaptorKeys::kColor);
    }
    void Fill(Name name, float P::*field, Path path) {
        Bind(name, field, path, BindType::Image, AdaptorKeys::kFillAmount);
    }

    // The action replaces the button's listeners.
    void Click(Name name, Action P::*field, Path path) {
        Bind(name, field, path, BindType::Button, AdaptorKeys::kOnClick);
    }
    void Interactable(Name name, bool P::*field, Path path) {
        Bind(name, field, path, BindType::Button, AdaptorKeys::kInteractable);
    }
    void Slider(Name name, float P::*field, Path path) {
        Bind(name, field, path, BindType::Slider, AdaptorKeys::kValue);
    }

    // The path of a rig; the name of a skin; the name of an animation, which loops.
    void Skeleton(Name name, std::string P::*field, Path path) {
        Bind(name, field, path, BindType::Skeleton, AdaptorKeys::kSkeletonData);
    }
    void Skin(Name name, std::string P::*field, Path path) {
        Bind(name, field, path, BindType::Skeleton, AdaptorKeys::kSkin);
    }
    void Animation(Name name, std::string P::*field, Path path) {
        Bind(name, field, path, BindType::Skeleton, AdaptorKeys::kLoopedAnimation);
    }

    // Whether the node is active; how many of its children are.
    void Show(Name name, bool P::*field, Path path) {
        Bind(name, field, path, BindType::Transforms, AdaptorKeys::kShow);
    }
    void ShowChildren(Name name, int P::*field, Path path) {
        Bind(name, field, path, BindType::Transforms, AdaptorKeys::kShowChildren);
    }

    // A scroll view that shows an `Item` for each entry. Items are reused by position.
    template <class Item>
    void Contents(Name name, PropsList<typename Item::PropsType> P::*field, Path path) {
        Bind(name, field, path, BindType::ScrollRectAdaptor, AdaptorKeys::kContents);
        members_.back().itemType = &ComponentOf<Item>;
    }

    // Each entry drives the node's child at its position; the other children are hidden.
    template <class Q>
    void Children(Name name, PropsList<Q> P::*field, Path path) {
        Bind(name, field, path, BindType::ViewAutoLogic, AdaptorKeys::kChildren);
    }

    // Props within props, whose own paths start at the node.
    template <std::derived_from<PropsBase> Q>
    void Nested(Name name, Q P::*field, Path path) {
        Bind(name, field, path, BindType::ViewAutoLogic, AdaptorKeys::kNested);
    }

    // Any key of any adaptor, for a field or for a getter.
    template <class T>
    void Bind(Name name, T P::*member, Path path, BindType type, const char* key) {
        BoundMember& bound = members_.emplace_back(BoundMember{name, path, {type, key}, {}, {}});
        if constexpr (std::is_function_v<T>) {
            bound.getter = [member](const AStateBase& props) {
                return std::any((static_cast<const P&>(props).*member)());
            };
        } else {
            bound.field = [member](AStateBase& props) { return FieldPointer(&(static_cast<P&>(props).*member)); };
        }
    }

private:
    MemberMap& members_;
};

}  // namespace Framework
