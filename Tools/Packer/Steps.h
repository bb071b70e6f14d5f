// The whole run: content in, package out.
#pragma once

#include <filesystem>

namespace Packer {

// Throws, with one line for each fault that it found, when the content is bad; the package is then left as it was.
void Pack(const std::filesystem::path& content, const std::filesystem::path& package,
          const std::filesystem::path& cache);

}  // namespace Packer
