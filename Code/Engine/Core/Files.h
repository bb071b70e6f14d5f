// Whole-file reading and writing. Where an operation fails, `error` says why.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

// More than any file of the package or any save holds: a read stops there rather than exhaust memory.
inline constexpr std::size_t kMostBytes = std::size_t{1} << 30;

bool Exists(const std::string& path);
// Reads a regular file of at most `limit` bytes. A FIFO, a device or a folder is refused without waiting on it.
std::optional<std::string> Read(const std::string& path, std::string* error = nullptr, std::size_t limit = kMostBytes);
// Creates the folder, writes a temporary file, syncs it and renames it: the path holds the old bytes or the new ones,
// whenever the process or the machine stops. The temporary file is created anew, never through a link.
[[nodiscard]] bool Write(const std::string& path, std::string_view bytes, std::string* error = nullptr);
// Appends a line to a regular file, creating it; it never follows a link.
bool AppendLine(const std::string& path, std::string_view line);

}  // namespace Engine::Files
