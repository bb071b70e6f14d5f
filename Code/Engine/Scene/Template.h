// A node tree as the packer wrote it, from which any number of instances are made.
#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Value.h"
#include "Engine/Scene/Node.h"

namespace Engine {

class Template {
public:
    static constexpr std::string_view kExtension = ".template";
    static constexpr bool kKept = true;

    explicit Template(Value root) : root_(std::move(root)) {}
    // Null when the bytes are not a template; the bundle that holds them says so, naming its file.
    static std::shared_ptr<Template> Decode(std::string_view bytes);
    // Null, with nothing logged, when they are not; this may run on any thread.
    static std::shared_ptr<void> Parse(std::string_view bytes);

    // The instance is the parent's last child, named like the template's root with "(Clone)" added. It is complete
    // before its first behaviour wakes.
    Node& Instantiate(Node& parent) const;

private:
    friend class Scene;
    // The node must not be active in the hierarchy.
    void BuildInto(Node& node) const;

    Value root_;
};

}  // namespace Engine
