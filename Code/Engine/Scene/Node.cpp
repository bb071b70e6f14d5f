/*
 * Keeps a tree of owned nodes, passes activity down it to their behaviours, and works out where a
 * node lies. A change of parent or of active state goes through SyncActive, which marks the
 * subtree first and calls hooks afterwards. Destroyed nodes and removed behaviours are handed to
 * the scene instead of being freed on the spot, since their own code may still be running. Places
 * are not stored but computed on request from the offset, the anchors and the parent's rectangle.
 */
#include "Engine/Scene/Node.h"

#include <algorithm>
#include <charconv>

#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"

namespace Engine {
namespace {

constexpr float kSunkScale = 0.95f;
constexpr float kSunkDepth = 3;

// The list must hold the item, as the search result is used unchecked. The others keep their
// order.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& item) {
    const auto found = std::ranges::find(list, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*found);
    list.erase(found);
    return taken;
}

Node* Step(const Node& from, std::string_view step) {
    if (step == "..") return from.Parent();
    if (step.starts_with('#')) {
        // "#2" is the third child. A bare "#" or "#x" leaves the position at -1 and so finds
        // nothing.
        int position = -1;
        std::from_chars(step.data() + 1, step.data() + step.size(), position);
        return position >= 0 && position < from.ChildCount() ? &from.Child(position) : nullptr;
    }
    for (const auto& child : from.Children()) {
        if (child->name == step) return child.get();
    }
    return nullptr;
}

}  // namespace

// Its behaviours and then its children go before its name, which their endings may read.
Node::~Node() {
    behaviours_.clear();
    children_.clear();
}

Node& Node::Child(int position) const {
    if (position < 0 || position >= ChildCount()) PanicMissing(fmt::format("child {}", position));
    return *children_[static_cast<size_t>(position)];
}

Node& Node::Child(const ChildPath& path) const {
    Node* node = const_cast<Node*>(this);
    for (size_t i = 0; i < path.length; ++i) node = &node->Child(path.steps[i]);
    return *node;
}

Node* Node::Find(std::string_view path) const {
    Node* node = const_cast<Node*>(this);
    while (node && !path.empty()) {
        // In "a/#1" the slash is at 1, so the step is "a" and "#1" remains. The last step has no
        // slash: substr takes all of it and the path becomes empty, which ends the loop.
        const size_t slash = path.find('/');
        node = Step(*node, path.substr(0, slash));
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    }
    return node;
}

Node& Node::At(std::string_view path) const {
    Node* node = Find(path);
    if (!node) PanicMissing(path);
    return *node;
}

std::string Node::Path() const {
    if (!parent_) return name;
    // The name serves only if looking it up leads back here. The second of two children with the
    // same name is written as "#" and its position instead.
    const bool nameFindsIt = !name.empty() && Step(*parent_, name) == this;
    const std::string step = nameFindsIt ? name : fmt::format("#{}", SiblingIndex());
    const std::string above = parent_->Path();
    return above.empty() ? step : above + "/" + step;
}

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (parent_ && parent_->IsUnder(ancestor)); }

Node& Node::AddChild(std::string childName) {
    Node& child = *children_.emplace_back(new Node);
    child.name = std::move(childName);
    child.parent_ = this;
    // Copying the flag is enough: a new child is active itself and has no behaviours to tell.
    child.activeInHierarchy_ = activeInHierarchy_;
    if (!Alive()) child.End();
    return child;
}

void Node::SetParent(Node& parent) {
    if (!Alive()) return;
    // Checked before anything is detached, as a node under itself would be cut off from the scene
    // and own itself.
    if (parent.IsUnder(*this)) Panic(fmt::format("{} cannot be put under itself", Path()));
    if (!parent.Alive()) return Destroy();
    std::unique_ptr<Node> self = Detach();
    parent.children_.push_back(std::move(self));
    parent_ = &parent;
    // Hooks run only now that the node hangs in its new place, and only if its state in the
    // hierarchy differs there. MoveToFront therefore calls none.
    SyncActive();
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::Destroy() {
    // First, so that OnDisable runs while the node is still in the tree. A hook may itself destroy
    // the node, hence the check after it.
    SetActive(false);
    if (!Alive()) return;
    EndTree();
    Service<Scene>().Retire(Detach());
}

// Needs a parent. Whoever calls it owns the node from then on.
std::unique_ptr<Node> Node::Detach() { return TakeOut(std::exchange(parent_, nullptr)->children_, *this); }

void Node::EndTree() {
    End();
    for (const auto& behaviour : behaviours_) behaviour->End();
    for (const auto& child : children_) child->EndTree();
}

void Node::SetActive(bool active) {
    if (active_ == active || !Alive()) return;
    active_ = active;
    SyncActive();
}

// The whole subtree takes its new state before any hook runs, since hooks may change the tree again.
void Node::SyncActive() {
    std::vector<Behaviour*> changed;
    MarkActive(changed);
    Settle(changed);
}

void Node::Settle(const std::vector<Behaviour*>& changed) {
    // All wake before the first is enabled, so OnEnable can count on the Awake of the others in
    // this change. Both calls look at the state afresh, and so pass over those that an earlier
    // hook has switched off or ended.
    for (Behaviour* behaviour : changed) behaviour->Wake();
    for (Behaviour* behaviour : changed) behaviour->SyncRunning();
}

void Node::MarkActive(std::vector<Behaviour*>& changed) {
    const bool active = active_ && parent_ && parent_->activeInHierarchy_;
    // Where nothing changes the walk stops: under a child that is switched off itself, the subtree
    // stays as it was.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& behaviour : behaviours_) changed.push_back(behaviour.get());
    for (const auto& child : children_) child->MarkActive(changed);
}

Behaviour& Node::Add(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& added = *behaviours_.emplace_back(std::move(behaviour));
    added.node_ = this;
    // Ended before Wake and SyncRunning, which then call no hooks on it.
    if (!Alive()) added.End();
    added.Wake();
    added.SyncRunning();
    return added;
}

void Node::Remove(Behaviour& behaviour) { Service<Scene>().Retire(TakeOut(behaviours_, behaviour)); }

// A node's place hangs from its parent's rectangle, which those of stretched anchors take from theirs in turn. Asked
// for on its own, each climbs to the root; ToWorld comes down the tree once.
Rect Node::LocalRect() const { return LocalRect(parent_ && anchorMin != anchorMax ? parent_->LocalRect() : Rect{}); }

Rect Node::LocalRect(const Rect& parentRect) const {
    Vec2 extent = size;
    // With a parent 200 wide, anchors 0 and 1, size -20 and pivot 0.5, the extent is 180 and the
    // rectangle runs from -90 to 90.
    if (parent_ && anchorMin != anchorMax) extent += parentRect.Size() * (anchorMax - anchorMin);
    return {-(extent * pivot), extent - extent * pivot};
}

Vec2 Node::AnchorPoint() const { return parent_ ? AnchorPoint(parent_->LocalRect()) : Vec2{}; }

Vec2 Node::AnchorPoint(const Rect& parentRect) const {
    if (!parent_) return {};
    // The pivot also picks the point between the anchors: in a parent from -100 to 100 with
    // anchors 0 and 1, a pivot of 0.25 gives -50.
    return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Affine Node::ToParent(const Rect& parentRect) const {
    return Affine::From(offset + WithZ(AnchorPoint(parentRect), 0), rotation, scale, yaw);
}

Vec3 Node::Position() const {
    if (!parent_) return LocalPosition();
    Rect parentRect;
    const Affine parentToWorld = parent_->ToWorld(parentRect);
    // The node's own rotation and scale are left out, as they turn about the pivot and do not move
    // it.
    return parentToWorld.Point(offset + WithZ(AnchorPoint(parentRect), 0));
}

void Node::SetPosition(Vec3 position) {
    Rect parentRect;
    // If the parent's map cannot be inverted, as at a scale of zero, the offset stays as it was.
    if (const auto toParent = (parent_ ? parent_->ToWorld(parentRect) : Affine{}).Inverse()) {
        offset = toParent->Point(position) - WithZ(AnchorPoint(parentRect), 0);
    }
}

Affine Node::ToWorld() const {
    Rect rect;
    return ToWorld(rect);
}

Affine Node::ToWorld(Rect& localRect) const {
    if (!parent_) {
        localRect = LocalRect({});
        return ToParent({});
    }
    Rect parentRect;
    const Affine parentToWorld = parent_->ToWorld(parentRect);
    localRect = LocalRect(parentRect);
    return parentToWorld * ToParent(parentRect);
}

Affine Node::DrawnToParent() const {
    const Affine drawn = Affine::From(LocalPosition() + WithZ(overlay.offset, 0), rotation + overlay.rotation,
                                      scale * overlay.scale, yaw);
    if (!sunk) return drawn;
    // Scaling works about the pivot, so the shift puts the rectangle's centre back before lowering
    // it: a centre at x 40 shrinks to 38, and the shift adds 2.
    const Vec2 shift = LocalRect().Center() * (1 - kSunkScale) - Vec2{0, kSunkDepth};
    return drawn * Affine::From(WithZ(shift, 0), 0, {kSunkScale, kSunkScale});
}

// Each level brings in its own overlay and sinking, so a pressed parent carries its children
// along.
Affine Node::DrawnToWorld() const { return parent_ ? parent_->DrawnToWorld() * DrawnToParent() : DrawnToParent(); }

// A template of a damaged package can lack what the code relies on.
void Node::PanicMissing(std::string_view what) const { Stop(fmt::format("\"{}\" has no {}", Path(), what)); }

}  // namespace Engine
