// Colours by class name. The entry `cloth` fills .cloth, .cloth-shade and .cloth-light, and strokes .cloth-line.
#pragma once

#include <map>
#include <set>
#include <string>

#include "Packer/Yaml.h"

namespace Packer {

class Palette {
public:
    // Each replaces entries of the same name: from "cloth:#62b9f5 hair:#b9814f", or a map (null adds nothing).
    void Add(const std::string& entries, const Location& where);
    void Add(const Yaml& map);
    void Add(const Palette& other);

    // Rules under the selector `scope`, for the given classes only: an entry that a drawing ignores changes nothing.
    std::string Css(const std::set<std::string>& classes, const std::string& scope) const;

private:
    void Set(const std::string& name, const std::string& color, const Location& where);

    std::map<std::string, unsigned> colors_;
};

}  // namespace Packer
