/*
 * Replaces each `use` in a tree by a copy of the named piece. Instantiate binds the arguments and
 * substitutes parameters throughout the source; Resolve then walks the result, children first, and
 * calls Instantiate for each piece used. Children given at the place of use go into the piece's
 * slot, and its other entries are merged on top.
 */
#include "Packer/Pieces.h"

#include <algorithm>
#include <cctype>

#include "Packer/Parameters.h"

namespace Packer {
namespace {

constexpr int kDeepestUse = 32;

bool IsSlot(const Yaml& child) { return child.IsScalar() && child.scalar == "slot"; }

// The list of children, at or under the node, that holds the slot.
Yaml* FindSlotList(Yaml& node) {
    Yaml* children = node.Find("children");
    if (!children) return nullptr;
    if (std::ranges::any_of(children->items, IsSlot)) return children;
    for (Yaml& child : children->items) {
        if (Yaml* list = FindSlotList(child)) return list;
    }
    return nullptr;
}

void AddChildren(Yaml& piece, const std::vector<Yaml>& children, bool keepSlot) {
    Yaml* list = FindSlotList(piece);
    // Without this, a piece would gain an empty list of children.
    if (!list && children.empty()) return;
    if (!list) list = piece.Find("children");
    if (!list) list = &piece.Set("children", Yaml::MakeList(piece.where));
    auto place = std::ranges::find_if(list->items, IsSlot);
    // Into [a, slot, b], the child x gives [a, x, b]. If the slot is kept it gives [a, x, slot,
    // b], so children added later follow. Without a slot they go to the end.
    if (place != list->items.end() && !keepSlot) place = list->items.erase(place);
    list->items.insert(place, children.begin(), children.end());
}

void DropUnwantedBehaviours(Yaml& node) {
    std::erase_if(node.items, [](const Yaml& entry) { return IsBehaviour(entry) && entry.scalar == "false"; });
}

}  // namespace

// The cast matters because isupper is undefined for negative characters.
bool IsBehaviour(const Yaml& entry) { return std::isupper(static_cast<unsigned char>(entry.key[0])); }

Yaml Pieces::Expand(const Yaml& tree) const {
    // Slots that nobody filled are removed afterwards, one list per pass.
    Yaml root = Instantiate(tree, {}, 0);
    while (Yaml* list = FindSlotList(root)) std::erase_if(list->items, IsSlot);
    return root;
}

Yaml Pieces::Instantiate(Yaml source, const Yaml& arguments, int depth) const {
    const Yaml declared = source.Take("params").value_or(Yaml());
    for (const Yaml& argument : arguments.Map()) {
        if (!declared.Find(argument.key)) argument.Fail("the piece has no parameter '" + argument.key + "'");
    }
    Yaml scope = Yaml::MakeMap();
    for (const Yaml& parameter : declared.Map()) {
        const Yaml* given = arguments.Find(parameter.key);
        // Defaults are evaluated in order and can use the parameters declared before them. Given
        // arguments are taken as they are, since the caller's scope has already been applied to
        // them.
        scope.Set(parameter.key, given ? *given : Substitute(parameter, scope).value_or(Yaml()));
    }
    std::optional<Yaml> root = Substitute(source, scope);
    if (!root) source.Fail("a root cannot be dropped");
    return Resolve(std::move(*root), depth, true);
}

Yaml Pieces::Resolve(Yaml node, int depth, bool isRoot) const {
    if (!node.IsMap()) node.Fail("expected a node");
    for (Yaml& entry : node.items) {
        // "Button:" and "Button: true" both become an empty map, a behaviour without settings.
        if (IsBehaviour(entry) && (entry.IsNull() || entry.scalar == "true"))
            node.Set(entry.key, Yaml::MakeMap(entry.where));
    }
    if (const std::optional<Yaml> children = node.Take("children")) {
        Yaml& resolved = node.Set("children", Yaml::MakeList(children->where));
        for (const Yaml& child : children->List()) {
            // A slot is plain text and would fail as a node, so it passes through for AddChildren
            // to find.
            resolved.items.push_back(IsSlot(child) ? child : Resolve(child, depth, false));
        }
    }
    if (const std::optional<Yaml> use = node.Take("use")) {
        const auto source = sources_.find(use->Text());
        if (source == sources_.end()) use->Fail("there is no piece '" + use->Text() + "'");
        // Depth counts nested uses, not levels of children. A piece that uses itself, directly or
        // through others, would otherwise recurse without end.
        if (depth == kDeepestUse) use->Fail("the piece '" + use->Text() + "' uses itself");
        Yaml piece = Instantiate(source->second, node.Take("with").value_or(Yaml()), depth + 1);
        // A piece that builds on another hands that one's slot on, unless it has its own.
        const bool keepSlot = isRoot && !FindSlotList(node);
        // Children are taken out of the node first, so that the merge below does not bring them in
        // again.
        AddChildren(piece, node.Take("children").value_or(Yaml()).items, keepSlot);
        piece.Merge(node);
        // Messages then point to the place of use, not into the piece.
        piece.where = node.where;
        node = std::move(piece);
    }
    // Comes after the merge, so that "Button: false" beside `use` removes a behaviour of the
    // piece.
    DropUnwantedBehaviours(node);
    return node;
}

}  // namespace Packer
