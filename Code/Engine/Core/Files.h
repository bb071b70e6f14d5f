// Whole-file reading and writing. Where an operation fails, `error` says why.
#pragma once

#include <cstddef>
#include <functional>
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
// Makes `copy` a second name of the file at `path`, in place of whatever `copy` was; a later Write of `path` leaves
// it as it is. Where the file system has no such names, the bytes are copied. Fails when `path` is absent.
[[nodiscard]] bool Keep(const std::string& path, const std::string& copy, std::string* error = nullptr);
// Removes a file, a link or an empty folder. True also when there was nothing.
[[nodiscard]] bool Remove(const std::string& path, std::string* error = nullptr);

// The steps by which Write, Keep and Remove change the disk, each of which can fail on its own.
enum class Step { kCreate, kWrite, kSync, kRename, kLink, kRemove };
// Asked before each step of a change to the disk: a number other than 0 fails the step with that errno. For tests,
// which stand for a full disk or a stop at a given step with it; none is set in the game.
using Fault = std::function<int(Step, const std::string& path)>;
void SetFault(Fault fault);

}  // namespace Engine::Files
