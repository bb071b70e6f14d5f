// What the desktop says about its user and does for them: language, folders and links.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Engine/Platform/Platform.h"

namespace Host {

// Empty when the variable is not set.
std::string Environment(const char* name);

// Of a locale's name, such as "zh_TW.UTF-8".
Engine::SystemLanguage LanguageOfLocale(std::string_view locale);
Engine::SystemLanguage UserLanguage();

// These two throw std::runtime_error when there is no such folder.
std::filesystem::path DefaultDataFolder();
// Beside the program, as it is built, or under its prefix, as it is installed.
std::filesystem::path FindPackage();

// Hands a web or mail address to the user's own program for it.
void OpenLink(const std::string& url);

}  // namespace Host
