/*
 * Sets up the state that the packing steps share and finds their source files, with the shared
 * drawing loaded before any step runs.
 */
#include "Packer/Job.h"

#include "Packer/Support.h"

namespace Packer {

namespace fs = std::filesystem;

Job::Job(const fs::path& contentFolder, const fs::path& cacheFolder)
    : content(contentFolder), cache(cacheFolder), sharedArt(Drawing::Shared(contentFolder)) {}

std::vector<fs::path> Job::Files(const std::string& folder, const std::string& extension) const {
    return ListFiles(content / folder, extension);
}

void Job::ForEachFile(const std::string& folder, const std::string& extension,
                      const std::function<void(const fs::path&)>& work) const {
    const std::vector<fs::path> files = Files(folder, extension);
    // Calls may overlap, so the work must not change shared state unguarded.
    InParallel(files.size(), [&](size_t index) { work(files[index]); });
}

std::string Job::NameOf(const fs::path& file, const std::string& folder) const {
    // Pages/English/Help.html below Pages gives English/Help.
    return file.lexically_relative(content / folder).replace_extension().generic_string();
}

}  // namespace Packer
