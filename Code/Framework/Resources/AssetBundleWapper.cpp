/*
 * Finds assets in one shared bundle by loose name, remembers each answer, and drops its hold on
 * the bundle when the use count falls to zero.
 */
#include "Framework/Resources/AssetBundleWapper.h"

#include "Framework/Tools/Strings.h"

namespace Framework {

void AssetBundleWapper::Unuse() {
    if (--counter <= 0) assetBundle.reset();
}

LoadedAsset AssetBundleWapper::LoadAsset(const std::string& name) {
    if (!assetBundle) return {};
    const auto [entry, isNew] = assetNameMap.try_emplace(name);
    if (isNew) entry->second = SearchAsset(name);
    return entry->second.empty() ? LoadedAsset() : LoadedAsset{assetBundle, entry->second};
}

std::string AssetBundleWapper::SearchAsset(const std::string& name) const {
    const auto& assetNames = assetBundle->AssetNames();
    if (assetNames.size() == 1) return assetNames.front();
    // The dot ends the match at the extension: "UI/Hero" becomes "ui/hero.", which fits
    // "assets/ui/hero.prefab" but not "assets/ui/hero2.prefab".
    const std::string wanted = ToLower(name) + ".";
    for (const std::string& assetName : assetNames)
        if (assetName.find(wanted) != std::string::npos) return assetName;
    return "";
}

}  // namespace Framework
