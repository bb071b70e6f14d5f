/*
 * Wraps whole-file reads and writes so that failures reach the log. The text writers end in
 * `WriteAllBytes`, the one place where a failed write is reported.
 */
#include "Framework/Tools/FileHelper.h"

#include <filesystem>

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Framework/Basics.h"
#include "Framework/Tools/Sha1.h"

namespace Framework {

bool FileHelper::CheckDirectory(const std::string& path) {
    const auto folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    // A bare file name has no parent folder and counts as success. The `error` argument makes a
    // failure come back as a code, not an exception.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) LogError("Cannot create {}: {}", folder.string(), error.message());
    return !error;
}

bool FileHelper::WriteAllBytes(const std::string& path, std::string_view bytes) {
    std::string error;
    const bool written = Files::Write(path, bytes, &error);
    if (!written) LogError("Cannot write {}: {}", path, error);
    return written;
}

bool FileHelper::WriteAllLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    // The last line gets its newline too, and an empty list writes an empty text.
    for (const std::string& line : lines) text.append(line).append("\n");
    return WriteAllText(path, text);
}

std::string FileHelper::GetHashFromFile(const std::string& path) {
    const auto bytes = Files::Read(path);
    return bytes ? Sha1(*bytes) : "null";
}

}  // namespace Framework
