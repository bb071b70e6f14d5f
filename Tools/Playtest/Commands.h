// The driver's command language: one command a line, each answered with a JSON object. docs/playtest.md lists them.
#pragma once

#include <string_view>

#include "Engine/Core/Value.h"

namespace Playtest {

class Driver;

// {"ok": true, ...}, or {"ok": false, "error": "why"}.
Engine::Value RunCommand(Driver& driver, std::string_view line);

// Throws Failure unless the whole text is a number within the bounds.
double ParseNumber(std::string_view text, double least, double most);

}  // namespace Playtest
