// What the desktop says about its user and does for them: language, folders and links.
#pragma once

#include <filesystem>
#include <optional>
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

// The file that a "file://" link names, with its escapes undone; none for any other link or a relative path.
std::optional<std::filesystem::path> FileOfLink(std::string_view url);
// A web or mail address, or a file link to a regular file that really lies in the package, links resolved.
bool MayOpen(std::string_view url, const std::filesystem::path& package);
// Hands such a link to the user's own program for it.
void OpenLink(const std::string& url, const std::filesystem::path& package);

// A message box with one button, until it is closed. Without a display it shows nothing and returns at once.
void ShowError(const std::string& title, std::string_view text);

}  // namespace Host
