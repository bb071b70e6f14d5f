#include "Engine/Assets/Resources.h"

#include <set>
#include <sstream>

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Runtime.h"

namespace Engine {
namespace {

struct ResourceIndex {
    // Each line is an asset's path, a tab, and its bundle's file within the package. A file that would lie outside the
    // package is left out, its assets are missing, and the package counts as damaged, which the start tells.
    ResourceIndex() {
        constexpr std::size_t kMostIndexBytes = 16 << 20;
        const std::string& package = GetPlatform().packageFolder;
        std::istringstream lines(Files::Read(package + "/Resources.index", nullptr, kMostIndexBytes).value_or(""));
        // Many assets share a bundle, and each file is looked up on disk only once.
        std::unordered_map<std::string, std::optional<std::string>> checked;
        for (std::string path, file; std::getline(lines, path, '\t') && std::getline(lines, file);) {
            auto [found, fresh] = checked.try_emplace(file);
            if (fresh) found->second = Inside(package, file);
            if (found->second) {
                fileOf[path] = *found->second;
            } else if (outside.empty()) {
                outside = file;
            }
        }
    }

    std::unordered_map<std::string, std::string> fileOf;               // the paths of the bundles
    std::unordered_map<std::string, std::shared_ptr<Bundle>> bundles;  // null for one that could not be opened
    std::string outside;                                               // the first file out of the package
};

std::vector<std::string> BundleFiles(const ResourceIndex& index) {
    std::set<std::string> files;
    for (const auto& [path, file] : index.fileOf) files.insert(file);
    return {files.begin(), files.end()};
}

}  // namespace

std::string Resources::FindDamagedBundle() {
    const ResourceIndex& index = Service<ResourceIndex>();
    if (!index.outside.empty()) return index.outside;
    return Bundle::FindDamaged(BundleFiles(index));
}

void Resources::CheckBundlesAhead() {
    Bundle::CheckAhead([] {
        const ResourceIndex& index = Service<ResourceIndex>();
        return index.outside.empty() ? BundleFiles(index) : std::vector<std::string>();
    });
}

Bundle* Resources::Find(const std::string& path) {
    ResourceIndex& index = Service<ResourceIndex>();
    const auto file = index.fileOf.find(path);
    if (file == index.fileOf.end()) return nullptr;
    const auto [bundle, fresh] = index.bundles.try_emplace(file->second);
    if (fresh) bundle->second = Bundle::Open(file->second);
    return bundle->second.get();
}

}  // namespace Engine
