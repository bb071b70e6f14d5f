// Bringing a node on screen as a player would: by dragging, watching where it goes, and dragging again.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Scene/Node.h"

namespace Playtest {

// Drags the camera for a node in the world, and each list that holds it; `step` plays a frame. Says why when it fails.
std::optional<std::string> BringOnScreen(Engine::Node& node, const std::function<void()>& step);

}  // namespace Playtest
