// Small text helpers.
#pragma once

#include <string>
#include <string_view>
#include <typeindex>

namespace Framework {

// Only ASCII letters change.
std::string ToLower(std::string text);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// A class's name for the log, with and without its namespace.
std::string FullNameOf(std::type_index type);
std::string NameOf(std::type_index type);

}  // namespace Framework
