// Where the settings' outside links lead. An address that is not configured is empty.
#pragma once

#include <string>

#include "Game/Data/AppSettings.h"

namespace Game {

// The privacy policy stands in until there is a page to rate the game on.
std::string RatingLink(const AppSettings::Links& links);
std::string ContactLink(const AppSettings::Links& links, const std::string& subject);

// An empty link is only logged.
void OpenLink(const std::string& link);

}  // namespace Game
