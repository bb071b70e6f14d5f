// Results of slow work, stored under the hash of all that they were made from. Several packers may share one folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Packer {

class Cache {
public:
    explicit Cache(std::filesystem::path folder);

    // The recipe's hash; it also changes when the packer comes to make things differently.
    static std::string Key(const std::string& recipe);

    // What `make` gave for this recipe, now or in an earlier run. The recipe must cover all that `make` depends on.
    std::string Get(const std::string& recipe, const std::function<std::string()>& make) const;

private:
    std::filesystem::path folder_;
};

}  // namespace Packer
