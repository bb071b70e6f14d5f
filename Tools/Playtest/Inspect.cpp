/*
 * Answers questions about the scene from its nodes and the current draw list. Whether a node can
 * be tapped is decided by ObstacleAmong, which both TapObstacle and Targets use, so the two agree.
 * Describe gathers one node's facts, and Tree prints those same facts for a whole branch.
 * FaultyTexts goes through the draw list instead of the nodes, so it looks only at what is drawn.
 */
#include "Playtest/Inspect.h"

#include <fmt/core.h>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Assets/Sprite.h"
#include "Engine/Input/HitTest.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr float kReadableSize = 20;

// Starts at the parent, so a node's own clipper does not count against it. An ancestor for which
// the pixel has no local point is passed over.
bool IsClippedAt(const Node& node, Vec2 pixel) {
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        const Clipper* clipper = above->TryGet<Clipper>();
        const auto local = clipper && clipper->IsRunning() ? ScreenToLocal(*above, pixel) : std::nullopt;
        if (local && !above->LocalRect().Contains(*local)) return true;
    }
    return false;
}

// Takes the draw list ready made, so that Targets builds it once for the whole scene. The checks
// run from the plainest reason to the subtlest, and the first that applies is returned.
std::optional<std::string> ObstacleAmong(const std::vector<DrawItem>& items, const Node& node) {
    if (!node.ActiveInHierarchy()) return "inactive";
    const auto center = LaidOutCenter(node);
    if (!center || !Rect{{}, GetPlatform().screenSize}.Contains(*center) || IsClippedAt(node, *center)) {
        return "off screen";
    }
    const Hit hit = HitTest(*center, items);
    // A button may be named by its label, or by the node that wraps it.
    const bool wraps = !node.TryGet<PointerHandler>() && hit.tapped && hit.tapped->IsUnder(node);
    // `meant` is the node that should take the tap. For a label inside a button, the climb below
    // ends at the button; for a plain wrapper, it is the handler that was hit inside it.
    const Node* meant = wraps ? hit.tapped : &node;
    while (meant && !meant->TryGet<PointerHandler>()) meant = meant->Parent();
    const Control* control = meant ? meant->TryGet<Control>() : nullptr;
    if (!meant || (control && !(control->interactable && control->Enabled()))) return "not interactable";
    if (hit.tapped == meant) return std::nullopt;
    // Something else lies at the centre, or nothing there takes a tap.
    return hit.node ? fmt::format(R"(covered by "{}")", hit.node->Path())
                    : "not interactable: nothing takes a tap there";
}

void AddTargets(const std::vector<DrawItem>& items, const Node& node, std::vector<std::string>& paths) {
    // An inactive node ends the whole branch. One that merely cannot be tapped does not, since its
    // children still may be.
    if (!node.ActiveInHierarchy()) return;
    if (node.TryGet<PointerHandler>() && !ObstacleAmong(items, node)) paths.push_back(node.Path());
    for (const auto& child : node.Children()) AddTargets(items, *child, paths);
}

void AddLines(const Node& node, size_t depth, std::vector<std::string>& lines) {
    Value facts = Describe(node);
    // The children get lines of their own, so their names would only be repeated.
    facts.Erase("active");
    facts.Erase("children");
    // The empty string is padded to twice the depth. At depth 2, the fourth child "Play" becomes "
    // #3 Play"; a node without a parent is shown as #0.
    std::string line = fmt::format("{:{}}#{} {}", "", depth * 2, node.Parent() ? node.SiblingIndex() : 0, node.name);
    for (const auto& [key, value] : facts.Members()) {
        line += fmt::format(" {}={}", key, value.IsString() ? "'" + value.AsString() + "'" : value.Dump());
    }
    lines.push_back(line);
    for (const auto& child : node.Children()) {
        if (child->Active()) AddLines(*child, depth + 1, lines);
    }
}

// Returns the first fault found, or an empty string for none.
std::string FaultOf(Text& text) {
    const TextBlock& block = text.LaidOut();
    if (block.LacksGlyph()) return "lacks a glyph";
    if (block.Overflows()) return "leaves its box";
    // A text that asks for a small size is held to that size: one set at 16 and drawn at 16
    // passes, while one set at 30 and drawn at 18 has shrunk too far.
    if (block.FontSize() < std::min(kReadableSize, text.fontSize)) return fmt::format("shrank to {}", block.FontSize());
    return "";
}

}  // namespace

std::optional<std::string> TapObstacle(const Node& node) { return ObstacleAmong(BuildDrawList(), node); }

std::vector<std::string> Targets() {
    std::vector<std::string> paths;
    AddTargets(BuildDrawList(), SceneRoot(), paths);
    return paths;
}

Value Describe(const Node& node) {
    Value::Array children;
    for (const auto& child : node.Children()) children.emplace_back(child->name);
    Value facts = Value::Map{{"active", node.ActiveInHierarchy()}, {"children", children}};
    if (const auto* text = node.TryGet<Text>()) facts.Set("text", text->text);
    if (const auto* control = node.TryGet<Control>()) facts.Set("interactable", control->interactable);
    if (const auto* toggle = node.TryGet<Toggle>()) facts.Set("on", toggle->IsOn());
    if (const auto* image = node.TryGet<Image>()) {
        facts.Set("fill", image->fillAmount);
        if (image->sprite) facts.Set("sprite", image->sprite->name);
    }
    // Shares its key with an image's fill and is set later, so on a node with both the slider's
    // value is set last.
    if (const auto* slider = node.TryGet<Slider>()) facts.Set("fill", slider->GetValue());
    if (const auto* skeleton = node.TryGet<Skeleton>()) facts.Set("animation", skeleton->AnimationName());
    return facts;
}

std::vector<std::string> Tree(const Node& node) {
    std::vector<std::string> lines;
    AddLines(node, 0, lines);
    return lines;
}

std::vector<std::string> FaultyTexts() {
    std::vector<std::string> lines;
    for (const DrawItem& item : BuildDrawList()) {
        auto* text = dynamic_cast<Text*>(item.drawable);
        // An empty or fully transparent text shows nothing, so its layout does not matter.
        if (!text || text->text.empty() || item.opacity <= 0) continue;
        const auto bounds = item.projection.Bounds(text->GetNode().LocalRect());
        // Skips texts wholly outside their clip, such as rows scrolled out of a list.
        if (!bounds || !bounds->Overlaps(item.clip)) continue;
        if (const std::string fault = FaultOf(*text); !fault.empty()) {
            lines.push_back(fmt::format("{} '{}' {}", text->GetNode().Path(), text->text, fault));
        }
    }
    return lines;
}

}  // namespace Playtest
