#include "Engine/Input/HitTest.h"

#include <tuple>

#include "Engine/Input/PointerHandler.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TapArea.h"

namespace Engine {
namespace {

template <class Handler>
bool Handles(const Node& node) {
    for (const auto& behaviour : node.GetBehaviours()) {
        if (behaviour->IsRunning() && dynamic_cast<Handler*>(behaviour.get())) return true;
    }
    return false;
}

// A widget's events stay within its canvas.
template <class Handler>
Node* NearestHandling(Node* node) {
    while (node && !Handles<Handler>(*node)) node = node->TryGet<Surface>() ? nullptr : node->Parent();
    return node;
}

bool TakesTaps(const Drawable& drawable) {
    const auto* image = dynamic_cast<const Image*>(&drawable);
    return (image && image->blocks) || dynamic_cast<const TapArea*>(&drawable) ||
           Handles<PointerHandler>(drawable.GetNode()) || Handles<DragHandler>(drawable.GetNode());
}

bool Covers(const DrawItem& item, Vec2 point) {
    if (!item.onCanvas || !item.clip.Contains(point)) return false;
    const auto local = item.projection.ToLocal(point);
    return local && item.drawable->GetNode().LocalRect().Contains(*local);
}

// Larger for what is drawn further in front.
std::tuple<int, float> Depth(const Node& node) {
    const Sort* sort = node.FindAbove<Sort>();
    return {sort ? sort->order : 0, -(sort ? sort->GetNode() : node).Position().y};
}

// Colliders that nothing listens to, such as those that mark the ground, let taps through.
void FindCollider(Node& node, Vec2 point, Node*& front) {
    if (!node.ActiveInHierarchy()) return;
    const Collider* collider = node.TryGet<Collider>();
    if (collider && collider->IsRunning() && Handles<PointerHandler>(node)) {
        const auto local = ScreenToLocal(node, point);
        if (local && collider->Contains(*local) && (!front || Depth(node) >= Depth(*front))) front = &node;
    }
    for (const auto& child : node.Children()) FindCollider(*child, point, front);
}

}  // namespace

Hit HitTest(Vec2 point) { return HitTest(point, BuildDrawList()); }

Hit HitTest(Vec2 point, const std::vector<DrawItem>& items) {
    // What has faded out of the world altogether takes no tap from what is drawn there. A window blocks even while it
    // fades in from nothing.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!item->onScreen && item->opacity <= 0) continue;
        if (!Covers(*item, point) || !TakesTaps(*item->drawable)) continue;
        Node* node = &item->drawable->GetNode();
        return {node, NearestHandling<PointerHandler>(node), NearestHandling<DragHandler>(node), item->onScreen};
    }
    Node* front = nullptr;
    if (const Camera* camera = Camera::Main()) FindCollider(camera->sees ? *camera->sees : SceneRoot(), point, front);
    return {.node = front, .tapped = front};
}

std::optional<Vec2> ScreenCenter(const Node& node) {
    BuildDrawList();  // for the layout that it does
    return LaidOutCenter(node);
}

std::optional<Vec2> LaidOutCenter(const Node& node) {
    const Collider* collider = node.TryGet<Collider>();
    const auto projection = ProjectionOf(node);
    return projection ? projection->ToScreen(collider ? collider->Center() : node.LocalRect().Center()) : std::nullopt;
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 point) {
    const auto projection = ProjectionOf(node);
    return projection ? projection->ToLocal(point) : std::nullopt;
}

}  // namespace Engine
