#include "Playtest/Reach.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Input/HitTest.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollView.h"
#include "Playtest/Inspect.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr int kMostStrokes = 60, kMostStrokeFrames = 60, kRestFrames = 8, kMostSettleFrames = 90;
// The finger makes good this share of the way that is left in each frame, so it also homes in on a camera that moves
// several times as fast as it does. Lengths are in canvas units.
constexpr float kGain = 0.2f, kLongestMove = 40, kShortestStroke = 30;
// The camera glides on at the speed of the last move, so a stroke ends with one that is next to nothing.
constexpr float kLastMove = 0.01f;
// A node is brought into this middle share of the view, clear of what lies along its edges.
constexpr float kComfortable = 0.4f;
constexpr int kGripsAcross = 7;

Rect Middle(const Rect& area, float share) {
    return {Lerp(area.Center(), area.min, share), Lerp(area.Center(), area.max, share)};
}

Rect WholeScreen() { return {{}, GetPlatform().screenSize}; }

// Drags one list, or the camera when there is none, to bring a node into its view.
class Dragger {
public:
    Dragger(Node& node, ScrollView* list, const std::function<void()>& step)
        : node_(node), list_(list), inList_(list != nullptr), step_(step) {}

    void Run() {
        for (int stroke = 0; stroke < kMostStrokes && Way() != Vec2{}; ++stroke) {
            const std::optional<Vec2> grip = FindGrip();
            if (!grip) return;
            const float before = Length(Way());
            Stroke(*grip);
            Settle();
            if (std::abs(Length(Way()) - before) < 1) return;
        }
    }

    bool InView() const { return Exists() && View().Contains(Place()); }

private:
    bool Exists() const { return node_ && node_->ActiveInHierarchy() && (!inList_ || list_); }

    // Asked in every frame of a stroke. Moving the camera changes no layout, so there is none to bring up to date.
    Vec2 Place() const {
        if (!Exists()) return {};
        return (inList_ ? ScreenCenter(*node_) : LaidOutCenter(*node_)).value_or(Vec2{-1, -1});
    }

    Rect View() const {
        if (!inList_) return WholeScreen();
        const Node& viewport = *list_->Content().Parent();
        const auto projection = ProjectionOf(viewport);
        return projection ? projection->Bounds(viewport.LocalRect()).value_or(Rect{}) : Rect{};
    }

    // What the node has yet to travel, along the axes that can be dragged; nothing once it is comfortably in view.
    Vec2 Way() const {
        if (!Exists()) return {};
        const Vec2 place = Place();
        const Rect view = View();
        const Vec2 axes = !inList_ ? Vec2{1, 1} : list_->Horizontal() ? Vec2{1, 0} : Vec2{0, 1};
        const Vec2 way = (view.Center() - place) * axes;
        return Middle(view, kComfortable).Contains(view.Center() - way) ? Vec2{} : way;
    }

    // The point that takes the drag and leaves the most room for it. A button may act as soon as it is pressed, so
    // one is gripped only when there is nothing else.
    std::optional<Vec2> FindGrip() const {
        const Vec2 way = Way();
        const Rect area = Middle(View(), 0.85f);
        std::vector<Vec2> points;
        for (int cell = 0; cell < kGripsAcross * kGripsAcross; ++cell) {
            const int column = cell % kGripsAcross, row = cell / kGripsAcross;
            const Vec2 share = Vec2{static_cast<float>(column), static_cast<float>(row)} / (kGripsAcross - 1);
            points.push_back(area.min + area.Size() * share);
        }
        std::ranges::stable_sort(points, {}, [&](Vec2 point) { return Dot(point, way); });

        std::optional<Vec2> onButton;
        for (const Vec2 point : points) {
            const Hit hit = HitTest(point);
            if (inList_ ? hit.dragged != &list_->GetNode() : hit.onScreen) continue;
            if (!hit.tapped) return point;
            if (!onButton) onButton = point;
        }
        return onButton;
    }

    void Stroke(Vec2 grip) {
        Input& input = Service<Input>();
        const float unit = Canvas::ScreenScale();
        input.Press(Input::kMouse, grip);
        Vec2 finger = grip, heading = Way();
        step_();
        for (int frame = 0; frame < kMostStrokeFrames; ++frame) {
            const Vec2 way = Way();
            const bool isDrag = Length(finger - grip) >= kShortestStroke * unit;
            if (isDrag && way == Vec2{}) break;
            if (way != Vec2{}) heading = way;
            const Vec2 next = finger + heading * std::min(kGain, kLongestMove * unit / Length(heading));
            if (isDrag && !WholeScreen().Contains(next)) break;
            input.Move(Input::kMouse, finger = next);
            step_();
        }
        input.Move(Input::kMouse, finger += heading * (kLastMove / Length(heading)));
        for (int frame = 0; frame < kRestFrames; ++frame) step_();
        input.Release(Input::kMouse, finger);
        step_();
    }

    // Waits while the view springs back from an end. The node itself may be on the move, so it is the view that counts.
    void Settle() {
        const auto view = [&] {
            if (inList_) return list_ ? list_->Content().offset : Vec3{};
            return Camera::Main() ? Camera::Main()->GetNode().Position() : Vec3{};
        };
        for (int frame = 0; frame < kMostSettleFrames; ++frame) {
            const Vec3 before = view();
            step_();
            if (Length(view() - before) < 0.01f) return;
        }
    }

    Handle<Node> node_;
    Handle<ScrollView> list_;
    bool inList_;
    const std::function<void()>& step_;
};

}  // namespace

std::optional<std::string> BringOnScreen(Node& node, const std::function<void()>& step) {
    if (!node.ActiveInHierarchy()) return "it is inactive";
    if (!TapObstacle(node)) return std::nullopt;

    // From the outside in: the camera, then each list.
    std::vector<Dragger> draggers;
    bool onScreen = false;
    for (Node* above = node.Parent(); above; above = above->Parent()) {
        auto* list = above->TryGet<ScrollView>();
        if (list && node.IsUnder(list->Content())) draggers.emplace_back(node, list, step);
        const auto* surface = above->TryGet<Surface>();
        onScreen = onScreen || (surface && surface->screen);
    }
    if (!onScreen) draggers.emplace_back(node, nullptr, step);

    const Handle<Node> watched = node;
    std::for_each(draggers.rbegin(), draggers.rend(), [](Dragger& dragger) { dragger.Run(); });
    if (!watched || !watched->ActiveInHierarchy()) return "it went away";
    if (!std::ranges::all_of(draggers, &Dragger::InView) || !Dragger(node, nullptr, step).InView()) {
        return "dragging does not bring it on screen";
    }
    return std::nullopt;
}

}  // namespace Playtest
