// A node of the scene: a name, ordered children, behaviours and a place. Every node has an anchored rectangle; in the
// world it is empty, so that a node's offset is simply its local position.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

// The way to a descendant by child positions: `constexpr ChildPath kUnlockButton{0, 1};`
struct ChildPath {
    constexpr ChildPath(std::initializer_list<int> positions) {
        for (const int position : positions) steps.at(length++) = position;
    }
    std::array<int, 8> steps{};
    size_t length = 0;
};

class Node : public Object {
public:
    // What animation lays over the node's own values. It is drawn and hit-tested, but game code does not see it.
    struct Overlay {
        Vec2 offset;
        float rotation = 0;
        Vec2 scale{1, 1};
        float opacity = 1;
    };

    ~Node() override;

private:
    // The links and flags that every walk up or down the tree reads come first, beside the place, and the names last,
    // so that a look at a node's place takes as few of its cache lines as it can.
    Node* parent_ = nullptr;
    bool active_ = true, activeInHierarchy_ = false;

public:
    // The pivot's offset from the anchor; the rectangle's size beyond the anchors' distance.
    Vec3 offset;
    Vec2 size;
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 scale{1, 1};
    float rotation = 0;  // in the picture plane
    float yaw = 0;       // about the vertical axis
    float opacity = 1;   // of the node and all under it
    Color tint;          // multiplies the colours of the node and all under it, but for added light and canvases
    Overlay overlay;
    bool sunk = false;  // drawn a little lower and smaller, as a pressed button is

private:
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;

public:
    std::string name;
    std::string layer;  // for overlap queries

    // --- The tree. Child and At are for parts that the content promises, and stop the program when one is missing.
    Node* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int position) const;
    Node& Child(const ChildPath& path) const;
    // A path of names and "#position" steps, joined by "/"; the empty path is the node itself, ".." its parent.
    Node* Find(std::string_view path) const;
    Node& At(std::string_view path) const;
    // From the scene's root, in the form that Find reads.
    std::string Path() const;
    bool IsUnder(const Node& ancestor) const;  // also true for the node itself

    Node& AddChild(std::string childName);
    // Makes it the parent's last child and keeps its local values.
    void SetParent(Node& parent);
    int SiblingIndex() const;
    void MoveToFront() { SetParent(*parent_); }
    // Takes the node out of the scene and ends it, its behaviours and its children. Memory goes at the end of the
    // frame.
    void Destroy();

    bool Active() const { return active_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- Behaviours.
    const std::vector<std::unique_ptr<Behaviour>>& GetBehaviours() const { return behaviours_; }
    Behaviour& Add(std::unique_ptr<Behaviour> behaviour);
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Add(std::unique_ptr<Behaviour>(new T(std::forward<Args>(args)...))));
    }
    // The first behaviour that is a T, which may also be an interface.
    template <class T>
    T* TryGet() const {
        for (const auto& behaviour : behaviours_) {
            if (T* found = dynamic_cast<T*>(behaviour.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& Get() const {
        T* found = TryGet<T>();
        if (!found) PanicMissing(typeid(T).name());
        return *found;
    }
    // On this node or under it, depth first, active or not.
    template <class T>
    T* FindBelow() const {
        T* found = TryGet<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->FindBelow<T>();
        return found;
    }
    // On this node or the nearest one above it.
    template <class T>
    T* FindAbove() const {
        T* found = TryGet<T>();
        return found || !parent_ ? found : parent_->FindAbove<T>();
    }

    // --- Place.
    // In the node's own space, whose origin is the pivot.
    Rect LocalRect() const;
    // The pivot, in the parent's space.
    Vec3 LocalPosition() const { return offset + WithZ(AnchorPoint(), 0); }
    void SetLocalPosition(Vec3 position) { offset = position - WithZ(AnchorPoint(), 0); }
    // The pivot in the world; under a screen canvas, in screen pixels.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Affine ToWorld() const;
    // The same, and the node's LocalRect, which comes on the way.
    Affine ToWorld(Rect& localRect) const;
    // For a walk down the tree, which has the parent's LocalRect at hand and need not climb back up for it: the
    // node's own, and the map into the parent's space.
    Rect LocalRect(const Rect& parentRect) const;
    Affine ToParent(const Rect& parentRect) const;
    // As it is drawn, overlays included: into the parent's space, and into the world.
    Affine DrawnToParent() const;
    Affine DrawnToWorld() const;

private:
    friend class Behaviour;
    friend class Scene;
    friend class Template;
    Node() = default;

    Vec2 AnchorPoint() const;
    Vec2 AnchorPoint(const Rect& parentRect) const;
    std::unique_ptr<Node> Detach();
    void Remove(Behaviour& behaviour);
    void SyncActive();
    void MarkActive(std::vector<Behaviour*>& changed);
    static void Settle(const std::vector<Behaviour*>& changed);
    void EndTree();
    [[noreturn]] void PanicMissing(std::string_view what) const;
};

}  // namespace Engine
