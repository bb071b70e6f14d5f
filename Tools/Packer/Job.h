// One run of the packer, as its steps see it. A step reads one folder of the content and adds to the package.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Packer/Cache.h"
#include "Packer/Drawing.h"
#include "Packer/Package.h"

namespace Packer {

struct Job {
    Job(const std::filesystem::path& content, const std::filesystem::path& cacheFolder);

    // The files with the extension under a folder of the content, sorted.
    std::vector<std::filesystem::path> Files(const std::string& folder, const std::string& extension) const;
    // Calls `work` for each of them, in parallel.
    void ForEachFile(const std::string& folder, const std::string& extension,
                     const std::function<void(const std::filesystem::path&)>& work) const;
    // A file's path below a folder of the content, without its extension.
    std::string NameOf(const std::filesystem::path& file, const std::string& folder) const;

    const std::filesystem::path content;
    const Cache cache;
    const Drawing sharedArt;
    Package package;
};

}  // namespace Packer
