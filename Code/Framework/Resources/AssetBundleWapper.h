// One loaded bundle and the count of its uses.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "Framework/Resources/LoadedAsset.h"

namespace Framework {

class AssetBundleWapper {
public:
    explicit AssetBundleWapper(std::shared_ptr<Bundle> bundle) : assetBundle(std::move(bundle)) {}

    void Use() { ++counter; }
    // The last use unloads the bundle.
    void Unuse();
    int Counter() const { return counter; }

    // Stops the run when the bundle holds nothing of that name: it is then another than the manifest lists.
    void ExpectHolds(const std::string& name) const {
        if (assetBundle) assetBundle->ExpectEntry(name);
    }
    LoadedAsset LoadAsset(const std::string& name);
    LoadedAsset LoadTextureFormAtlas(const std::string& name) const { return {assetBundle, name}; }

private:
    std::string SearchAsset(const std::string& name) const;

    std::shared_ptr<Bundle> assetBundle;                        // null when the file yielded none
    std::unordered_map<std::string, std::string> assetNameMap;  // a miss is remembered as an empty name
    int counter = 0;
};

}  // namespace Framework
