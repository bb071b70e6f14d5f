// The pieces that node trees `use`, and the expansion of a tree into plain nodes.
#pragma once

#include <map>
#include <string>

#include "Packer/Yaml.h"

namespace Packer {

class Pieces {
public:
    explicit Pieces(std::map<std::string, Yaml> sources) : sources_(std::move(sources)) {}

    // The tree without parameters, repeats, pieces or slots.
    Yaml Expand(const Yaml& tree) const;

private:
    Yaml Instantiate(Yaml source, const Yaml& arguments, int depth) const;
    Yaml Resolve(Yaml node, int depth, bool isRoot) const;

    std::map<std::string, Yaml> sources_;
};

// Keys that begin with a capital are behaviours; the others belong to the node.
bool IsBehaviour(const Yaml& entry);

}  // namespace Packer
