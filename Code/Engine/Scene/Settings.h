// The properties that a template gives a behaviour or a node. A value of the wrong type, and a key that nobody reads,
// is logged with the place where the template says it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Value.h"
#include "Engine/Scene/Node.h"

namespace Engine {

class Settings {
public:
    Settings(const Value& properties, Node& node, std::string_view source);

    // Each leaves its target as it is when the key is absent, and says whether it was there.
    bool Read(std::string_view key, bool& target);
    bool Read(std::string_view key, int& target);
    bool Read(std::string_view key, float& target);
    bool Read(std::string_view key, std::string& target);
    bool Read(std::string_view key, Vec2& target);          // [x, y], or one number for both
    bool Read(std::string_view key, Vec3& target);          // [x, y] or [x, y, z]
    bool Read(std::string_view key, Color& target);         // "#rrggbb" and the like, or [r, g, b, a]
    bool Read(std::string_view key, Handle<Node>& target);  // a path from the behaviour's node
    // The behaviour on the node at that path.
    template <class T>
    bool Read(std::string_view key, Handle<T>& target) {
        Handle<Node> node;
        if (!Read(key, node)) return false;
        target = node->TryGet<T>();
        return Expect(key, static_cast<bool>(target), "names a node without the behaviour that is needed");
    }

    // A point of a rectangle, from 0 to 1 each way: by name ("topLeft"), or the first two numbers of a list.
    bool ReadPoint(std::string_view key, Vec2& target);

    // The value as it is; null when absent. It lives only as long as the call to Load.
    const Value& Take(std::string_view key);
    // Logs the problem unless `holds`, which it returns.
    bool Expect(std::string_view key, bool holds, std::string_view problem) const;
    void ReportUnread() const;

private:
    // The key's value when it is there and fits; otherwise null.
    const Value* TakeIf(std::string_view key, bool (*fits)(const Value&), std::string_view problem);

    const Value& properties_;
    Node& node_;
    std::string_view source_;
    std::vector<const Value*> read_;
};

}  // namespace Engine
