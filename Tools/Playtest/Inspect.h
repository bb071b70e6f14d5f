// What can be seen of the running game's scene. None of this changes it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Value.h"
#include "Engine/Scene/Node.h"

namespace Playtest {

// Why a press at the node's centre would not tap it: "inactive", "off screen" and so on. None when it would.
std::optional<std::string> TapObstacle(const Engine::Node& node);
// The paths of the nodes that can be tapped now.
std::vector<std::string> Targets();

// "active", "children" and, where they apply, "text", "interactable", "on", "fill", "sprite" and "animation".
Engine::Value Describe(const Engine::Node& node);
// One indented line for the node and for each active node under it.
std::vector<std::string> Tree(const Engine::Node& node);

// One line for each text on screen that leaves its box, has shrunk below a readable size or lacks a glyph.
std::vector<std::string> FaultyTexts();

}  // namespace Playtest
