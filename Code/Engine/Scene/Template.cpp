/*
 * Makes nodes and behaviours from a parsed map in two passes. Build goes down the tree, sets up
 * each node, adds its behaviours and lists them; BuildInto then loads the listed ones. By then the
 * whole tree exists, so a property may name a node that is described later. The list refers into
 * the template's own map, and both callers keep the node inactive until BuildInto returns.
 */
#include "Engine/Scene/Template.h"

#include <algorithm>
#include <cctype>

#include "Engine/Runtime.h"
#include "Engine/Scene/Behaviours.h"
#include "Engine/Scene/Settings.h"

namespace Engine {
namespace {

// A behaviour that exists and has yet to read its properties.
struct Unloaded {
    Behaviour& behaviour;
    const Value& properties;
    std::string_view source;
};

void ReadRectangle(Node& node, Settings& settings) {
    settings.ReadPoint("pivot", node.pivot);
    settings.ReadPoint("anchor", node.anchorMin);
    // The anchor is looked at again for its third and fourth numbers, which give anchorMax.
    // Without them anchorMax equals anchorMin, and the anchor is a single point.
    const Value& anchor = settings.Take("anchor");
    node.anchorMax = {anchor[2].AsFloat(node.anchorMin.x), anchor[3].AsFloat(node.anchorMin.y)};
    settings.Read("at", node.offset);
    settings.Read("size", node.size);

    const Value& stretch = settings.Take("stretch");
    if (stretch.IsNull()) return;
    // One number serves for all four sides; a list goes left, top, right, bottom.
    const auto margin = [&](size_t side) { return stretch[side].AsFloat(stretch.AsFloat()); };
    const Vec2 low{margin(0), margin(3)}, high{margin(2), margin(1)};
    node.anchorMin = {0, 0};
    node.anchorMax = {1, 1};
    // Replaces the anchors and size read above, but adds to the offset. Margins [10, 20, 30, 40]
    // give low (10, 40), high (30, 20) and size (-40, -60); a pivot of (0.5, 0.5) then moves the
    // offset by (-10, 10).
    node.size = -(low + high);
    node.offset += WithZ(low + node.size * node.pivot, 0);
}

void Build(Node& node, const Value& description, std::vector<Unloaded>& unloaded) {
    const std::string& source = description["source"].AsString();
    Settings settings(description, node, source);
    // Taken only to mark the key as read, or ReportUnread would log it.
    settings.Take("source");
    settings.Read("name", node.name);
    settings.Read("layer", node.layer);
    settings.Read("scale", node.scale);
    settings.Read("rotate", node.rotation);
    settings.Read("opacity", node.opacity);
    if (bool active = true; settings.Read("active", active)) node.SetActive(active);
    ReadRectangle(node, settings);

    for (const auto& [key, properties] : description.Members()) {
        // A capital first letter marks a behaviour. One that Make does not supply is never taken,
        // so ReportUnread logs its key.
        if (!std::isupper(static_cast<unsigned char>(key[0]))) continue;
        if (std::unique_ptr<Behaviour> behaviour = Service<Behaviours>().Make(key)) {
            unloaded.push_back({node.Add(std::move(behaviour)), settings.Take(key), source});
        }
    }
    for (const Value& child : settings.Take("children").Items()) Build(node.AddChild(""), child, unloaded);
    settings.ReportUnread();
}

// Lists and maps as read keep room to spare. A template is kept for the whole run, so that is worth giving back where
// it costs no frame.
void GiveBackRoom(Value& value) {
    if (value.IsArray()) {
        value.Items().shrink_to_fit();
        for (Value& item : value.Items()) GiveBackRoom(item);
    } else if (value.IsMap()) {
        value.Members().shrink_to_fit();
        for (Value::Member& member : value.Members()) GiveBackRoom(member.value);
    }
}

}  // namespace

std::shared_ptr<void> Template::Parse(std::string_view bytes) {
    std::optional<Value> root = Value::Parse(bytes);
    if (!root || !root->IsMap()) return nullptr;
    GiveBackRoom(*root);
    return std::make_shared<Template>(std::move(*root));
}

std::shared_ptr<Template> Template::Decode(std::string_view bytes) {
    std::optional<Value> root = Value::Parse(bytes);
    if (root && root->IsMap()) return std::make_shared<Template>(std::move(*root));
    return nullptr;
}

Node& Template::Instantiate(Node& parent) const {
    Node& node = parent.AddChild("");
    // BuildInto needs an inactive node, so SyncActive comes last, once the behaviours are loaded
    // and the name is final.
    node.activeInHierarchy_ = false;
    BuildInto(node);
    node.name += "(Clone)";
    node.SyncActive();
    return node;
}

void Template::BuildInto(Node& node) const {
    std::vector<Unloaded> unloaded;
    Build(node, root_, unloaded);
    for (const auto& [behaviour, properties, source] : unloaded) {
        Settings settings(properties, behaviour.GetNode(), source);
        if (bool enabled = true; settings.Read("enabled", enabled)) behaviour.SetEnabled(enabled);
        behaviour.Load(settings);
        settings.ReportUnread();
    }
}

}  // namespace Engine
