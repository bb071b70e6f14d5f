// Paths that come from files, kept within the folder they belong to.
#pragma once

#include <optional>
#include <string>

namespace Engine {

// The path of `relative` under `folder`, or nothing when it would lead out of the folder: an absolute path, a step up,
// or a link, on the way or at the end, that points outside. A path that does not exist yet may lie inside.
std::optional<std::string> Inside(const std::string& folder, const std::string& relative);

}  // namespace Engine
