// Files, hashes and threads for the packer's steps.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Packer {

std::string ReadFile(const std::filesystem::path& file);
// Readers see the old file or the new one, never a part. A file that already holds these bytes is left alone.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
// The file itself, or the files with the extension (empty: any) under a folder, sorted.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& path, const std::string& extension);

// Twenty hexadecimal digits.
std::string Hash(std::string_view bytes);

// Runs work(0) to work(count - 1) on all cores. Every one runs; then their errors are thrown together.
void InParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace Packer
