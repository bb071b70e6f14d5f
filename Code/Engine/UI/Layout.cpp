#include "Engine/UI/Layout.h"

#include <algorithm>

#include "Engine/Scene/Settings.h"

namespace Engine {
namespace {

Vec2 SizeOf(const Node& node) { return node.LocalRect().Size(); }

}  // namespace

void Layout::Load(Settings& settings) {
    settings.Read("spacing", spacing);
    const Value& sides = settings.Take("padding");
    const auto side = [&](size_t i) { return sides[i].AsFloat(sides.AsFloat()); };
    padding = {side(0), side(1), side(2), side(3)};
    settings.ReadPoint("align", align);
    settings.Read("fit", fit);
}

void Layout::Arrange() {
    Node& node = GetNode();
    std::vector<Node*> children;
    for (const auto& child : node.Children()) {
        if (!child->Active()) continue;
        children.push_back(child.get());
        Layout* inner = child->TryGet<Layout>();
        if (inner && inner->fit && inner->Enabled()) inner->Arrange();
    }
    std::vector<Vec2> corners;
    const Vec2 block = Place(children, corners);
    const Vec2 padded = block + Vec2{padding.left + padding.right, padding.top + padding.bottom};
    if (fit) node.size.*axis_ += padded.*axis_ - SizeOf(node).*axis_;

    const Vec2 origin = node.LocalRect().min + (SizeOf(node) - padded) * align + Vec2{padding.left, padding.bottom};
    for (size_t i = 0; i < children.size(); ++i) {
        const Rect own = children[i]->LocalRect();
        const Vec2 topLeft = origin + Vec2{corners[i].x, block.y - corners[i].y};
        children[i]->SetLocalPosition(WithZ(topLeft - Vec2{own.min.x, own.max.y}, children[i]->offset.z));
    }
}

Vec2 Layout::Place(const std::vector<Node*>& children, std::vector<Vec2>& corners) {
    Vec2 block;
    for (const Node* child : children) {
        block = {std::max(block.x, SizeOf(*child).x), std::max(block.y, SizeOf(*child).y)};
    }
    float along = 0;
    for (const Node* child : children) {
        if (!corners.empty()) along += spacing.*axis_;
        corners.push_back((block - SizeOf(*child)) * Vec2{align.x, 1 - align.y});
        corners.back().*axis_ = along;
        along += SizeOf(*child).*axis_;
    }
    block.*axis_ = along;
    return block;
}

void Grid::Load(Settings& settings) {
    Layout::Load(settings);
    settings.Read("cell", cell);
    settings.Read("columns", columns);
}

Vec2 Grid::Place(const std::vector<Node*>& children, std::vector<Vec2>& corners) {
    if (children.empty()) return {};
    const Vec2 step = cell + spacing;
    const float room = SizeOf(GetNode()).x - padding.left - padding.right + spacing.x;
    const int across = columns > 0 ? columns : std::max(1, static_cast<int>(room / step.x));
    for (int i = 0; Node * child : children) {
        child->size += cell - SizeOf(*child);
        const int column = i % across, row = i / across;
        corners.push_back(step * Vec2{static_cast<float>(column), static_cast<float>(row)});
        ++i;
    }
    return {step.x * static_cast<float>(across) - spacing.x, corners.back().y + cell.y};
}

}  // namespace Engine
