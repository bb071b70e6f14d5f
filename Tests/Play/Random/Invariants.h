// What is true of the running game whatever the player has done.
#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Node.h"
#include "Playtest/Driver.h"

namespace Playtest {

// Throws Failure for the first that does not hold. Takes the log's error lines, among which are a missing node,
// resource or text, and a save that was set aside.
void CheckInvariants(Driver& driver);

// The windows that lie over the island, from back to front. The chat overlay is not one of them.
std::vector<const Engine::Node*> OpenPopups();
// Whether the path is of one of the HUD's own controls, and not of one of its windows.
bool IsOnHud(const std::string& path);

}  // namespace Playtest
