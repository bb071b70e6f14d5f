/*
 * Walks the active nodes once, parents before children, arranging each node's visuals and
 * recording an item for each drawable that shows, then sorts the items from back to front.
 * Opacity, tint, clip and layer travel down by value, so what a node sets reaches only itself and
 * what is below it. ProjectionOf answers for a single node without laying anything out.
 */
#include "Engine/Render/DrawList.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "Engine/Platform/Platform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"

namespace Engine {
namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    // Where the two do not meet, max is raised to min, which gives an empty rectangle and not an
    // inverted one: 0 to 10 and 20 to 30 give 20 to 20.
    return {min, {std::max(min.x, std::min(a.max.x, b.max.x)), std::max(min.y, std::min(a.max.y, b.max.y))}};
}

class Lister {
public:
    std::vector<DrawItem> List() {
        if (const Camera* camera = Camera::Main()) {
            worldToScreen_ = camera->ToScreen();
            seenWorld_ = camera->sees ? camera->sees.Get() : &SceneRoot();
        }
        // With the greatest height, whatever no node sorts comes first within order 0, behind the
        // rest.
        Visit(SceneRoot(), {}, {.clip = {{}, GetPlatform().screenSize}, .height = std::numeric_limits<float>::max()},
              false);
        // At equal order the higher node is painted first: y 5 gives -5, which sorts before the -2
        // of y 2, so the lower one ends up in front. Ties keep the order of the tree, which needs
        // the stable sort.
        std::ranges::stable_sort(
            items_, {}, [](const DrawItem& item) { return std::tuple(item.onScreen, item.order, -item.height); });
        return std::move(items_);
    }

private:
    void Visit(Node& node, const Affine& parentToWorld, DrawItem item, bool seen) {
        // One list serves the whole walk, so everything that reads it must be done before the
        // children are visited, as they refill it.
        visuals_.clear();
        for (const auto& behaviour : node.GetBehaviours()) {
            Visual* visual = behaviour->IsRunning() ? behaviour->AsVisual() : nullptr;
            if (visual) visuals_.push_back(visual);
        }
        for (Visual* visual : visuals_) visual->Arrange();

        const Affine toWorld = parentToWorld * node.DrawnToParent();
        item.opacity *= node.opacity * node.overlay.opacity;
        item.tint = item.tint * node.tint;
        TakeLayer(item, toWorld.origin.y);
        seen = seen || item.onScreen || &node == seenWorld_;
        if (seen && !visuals_.empty()) {
            item.projection = {(item.onScreen ? Projection::kFlat : worldToScreen_) * toWorld};
            for (Visual* visual : visuals_) {
                if (visual->GetRole() != Visual::Role::Paints) continue;
                item.drawable = static_cast<Drawable*>(visual);
                items_.push_back(item);
            }
            if (With(Visual::Role::Clips)) {
                // Set after this node's own drawables are listed, so the clip binds its
                // descendants but not the node itself.
                item.clip = Intersection(item.clip, item.projection.Bounds(node.LocalRect()).value_or(Rect{}));
            }
        }
        for (const auto& child : node.Children()) {
            if (child->Active()) Visit(*child, toWorld, item, seen);
        }
    }

    // Starts a new layer where the node asks for one. Inside a canvas only a screen canvas can.
    void TakeLayer(DrawItem& item, float height) const {
        const auto* surface = static_cast<const Surface*>(With(Visual::Role::Hosts));
        const auto* sort = static_cast<const Sort*>(With(Visual::Role::Sorts));
        if (surface && surface->screen) {
            item.onScreen = true;
            item.order = surface->order;
            item.height = 0;
        } else if (!item.onCanvas && (sort || surface)) {
            item.order = sort ? sort->order : surface->order;
            item.height = height;
        }
        item.onCanvas = item.onCanvas || surface;
        // What a canvas shows, a label over a building too, keeps its own colours.
        if (surface) item.tint = {};
    }

    const Visual* With(Visual::Role role) const {
        const auto found = std::ranges::find(visuals_, role, &Visual::GetRole);
        return found == visuals_.end() ? nullptr : *found;
    }

    Affine worldToScreen_;
    // Stays null without a camera, and then only what is under a screen canvas is listed.
    const Node* seenWorld_ = nullptr;
    std::vector<Visual*> visuals_;  // of the node being visited
    std::vector<DrawItem> items_;
};

}  // namespace

std::vector<DrawItem> BuildDrawList() { return Lister().List(); }

std::optional<Projection> ProjectionOf(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto* surface = above->TryGet<Surface>();
        if (surface && surface->screen) return Projection{Projection::kFlat * node.DrawnToWorld()};
    }
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    return Projection{camera->ToScreen() * node.DrawnToWorld()};
}

}  // namespace Engine
