// Parameters in node trees: $name, ${arithmetic}, `repeat`, `if` and `unless`.
#pragma once

#include <optional>

#include "Packer/Yaml.h"

namespace Packer {

// `scope` maps names to values. Empty when a condition drops the source, or it is a parameter that holds nothing.
std::optional<Yaml> Substitute(const Yaml& source, const Yaml& scope);

}  // namespace Packer
