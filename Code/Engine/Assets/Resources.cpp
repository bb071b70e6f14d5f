#include "Engine/Assets/Resources.h"

#include <set>
#include <sstream>

#include "Engine/Core/Files.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Runtime.h"

namespace Engine {
namespace {

struct ResourceIndex {
    // Each line is an asset's path, a tab, and its bundle's file within the package.
    ResourceIndex() {
        std::istringstream lines(Files::Read(GetPlatform().packageFolder + "/Resources.index").value_or(""));
        for (std::string path, file; std::getline(lines, path, '\t') && std::getline(lines, file);) fileOf[path] = file;
    }

    std::unordered_map<std::string, std::string> fileOf;
    std::unordered_map<std::string, std::shared_ptr<Bundle>> bundles;  // null for one that could not be opened
};

}  // namespace

std::string Resources::FindDamagedBundle() {
    std::set<std::string> files;
    for (const auto& [path, file] : Service<ResourceIndex>().fileOf)
        files.insert(GetPlatform().packageFolder + "/" + file);
    return Bundle::FindDamaged({files.begin(), files.end()});
}

Bundle* Resources::Find(const std::string& path) {
    ResourceIndex& index = Service<ResourceIndex>();
    const auto file = index.fileOf.find(path);
    if (file == index.fileOf.end()) return nullptr;
    const auto [bundle, fresh] = index.bundles.try_emplace(file->second);
    if (fresh) bundle->second = Bundle::Open(GetPlatform().packageFolder + "/" + file->second);
    return bundle->second.get();
}

}  // namespace Engine
