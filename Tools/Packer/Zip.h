// Writes the zip file of a bundle.
#pragma once

#include <string>
#include <vector>

namespace Packer {

struct ZipEntry {
    std::string name;
    std::string bytes;
};

// Names are stored in lower case. The same entries always give the same bytes.
std::string Zip(const std::vector<ZipEntry>& entries);

}  // namespace Packer
