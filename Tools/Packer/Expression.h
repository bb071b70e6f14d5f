// The arithmetic between ${ and }.
#pragma once

#include "Packer/Yaml.h"

namespace Packer {

// A lone name gives that parameter's value, whatever it is; a comparison gives true or false; all else a number.
Yaml Evaluate(std::string_view expression, const Yaml& scope, const Location& where);

// The length of the name that the text starts with, or 0.
size_t NameLength(std::string_view text);

}  // namespace Packer
