// Whole-file reading and writing. Where an operation fails, `error` says why.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

bool Exists(const std::string& path);
std::optional<std::string> Read(const std::string& path, std::string* error = nullptr);
// Creates the folder, writes a temporary file, syncs it and renames it: the path holds the old bytes or the new ones,
// whenever the process or the machine stops.
[[nodiscard]] bool Write(const std::string& path, std::string_view bytes, std::string* error = nullptr);

}  // namespace Engine::Files
