#include "Packer/Cache.h"

#include "Packer/Support.h"

namespace Packer {
namespace {

// Raise it when the same recipe is to give another result.
constexpr const char* kVersion = "2";

}  // namespace

Cache::Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::string Cache::Key(const std::string& recipe) { return Hash(kVersion + recipe); }

std::string Cache::Get(const std::string& recipe, const std::function<std::string()>& make) const {
    const std::string key = Key(recipe);
    const std::filesystem::path file = folder_ / key.substr(0, 2) / key;
    // An entry begins with the hash of its content, so one that was cut short is made again.
    if (std::filesystem::exists(file)) {
        const std::string entry = ReadFile(file);
        std::string content = entry.substr(std::min(entry.size(), key.size()));
        if (entry.starts_with(Hash(content))) return content;
    }
    std::string content = make();
    WriteFile(file, Hash(content) + content);
    return content;
}

}  // namespace Packer
