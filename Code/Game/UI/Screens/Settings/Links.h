// Where the settings' outside links lead. An address that is not configured is empty.
#pragma once

#include <string>

#include "Game/Data/AppSettings.h"
#include "Game/Data/Kinds.h"

namespace Game {

// A configured link as it is opened: a web or mail address as it stands, a page of the package as a file link to its
// version in `language`.
std::string PageLink(const std::string& link, Language language);
std::string ContactLink(const AppSettings::Links& links, const std::string& subject);

// An empty link is only logged.
void OpenLink(const std::string& link);

}  // namespace Game
