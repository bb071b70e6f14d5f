/*
 * Finds bundle files, keeps the opened ones in `assetbundleMap` under the hash of their file, and
 * takes assets out of them. A path is turned into hashes by the manifest, each hash into the file
 * that holds it, and that file's entry is then opened or counted once more. `Load` and
 * `UnloadAsset` walk the same list of hashes, so the uses they add and give back correspond. Until
 * the manifest has been read it lists nothing, and loads give an empty asset.
 */
#include "Framework/Resources/AssetBundleMgr.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Runtime.h"
#include "Framework/Tools/VnApplication.h"
#include "Framework/Tools/VnDebug.h"

namespace Framework {

AssetBundleMgr::AssetBundleMgr(const std::string& root, Action onLoded)
    : artRootPath(VnApplication::DataPath(root, "Art")),
      secArtRootPath(VnApplication::DataPath(VnApplication::PackagePath(), "Art")) {
    // The search needs both art folders, which the initialisers above have set by now.
    const std::string path = FindAsset("Config.json");
    Log("Art加载路径:{}", path);
    config = std::make_unique<AssetBundleManifestReference>(path, std::move(onLoded));
}

// The art folder goes first, so a file there hides the one of the same name in the package. If
// neither has the file, the package path is returned all the same, and the caller meets the
// missing file when opening it. The result is empty only when the package's file exists but lies
// outside its folder.
std::string AssetBundleMgr::FindAsset(const std::string& res) const {
    // What the manifest names stays within the art folders; a link out of them counts as missing.
    std::string path = IPath::Combine(artRootPath, res);
    if (Files::Exists(path) && Inside(artRootPath, res)) return path;
    path = IPath::Combine(secArtRootPath, res);
    return !Files::Exists(path) || Inside(secArtRootPath, res) ? path : "";
}

std::shared_ptr<Bundle> AssetBundleMgr::OpenBundle(const std::string& hash) const {
    const std::string file = FindAsset(hash);
    if (file.empty()) {
        const std::string why = "The bundle " + hash + " lies outside the package";
        LogError("{}", why);
        Stop(why);
    }
    return Bundle::Open(file);
}

// A second call for the same path opens nothing new but counts each bundle again, so it takes a
// second `UnloadAsset` to balance it.
LoadedAsset AssetBundleMgr::Load(const std::string& path) {
    const auto hashes = config->Manifest.GetDirectDependenciesByName(path);
    if (hashes.empty()) return {};
    for (const std::string& listed : hashes) {
        const std::string hash = FileHashOf(listed);
        // Null is enough for a hash already in the map, as `AddAssetBundle` then ignores the
        // bundle.
        AddAssetBundle(hash, assetbundleMap.contains(hash) ? nullptr : OpenBundle(hash));
    }
    return LoadFormAssetBundleByName(path);
}

LoadedAsset AssetBundleMgr::LoadFormAssetBundle(const std::string& assetHash) {
    return LoadIfListed(config->Manifest.GetManifestItemByHash(assetHash), assetHash);
}

LoadedAsset AssetBundleMgr::LoadFormAssetBundleByName(const std::string& assetName) {
    return LoadIfListed(config->Manifest.GetManifestItemByName(assetName), assetName);
}

// An item with a `Package` lies in that package's bundle, any other in its own. The holder decides
// the bundle and whether it is read as an atlas, but the name looked up is still the item's. The
// bundle is not opened here: if it is not loaded, the result is empty.
LoadedAsset AssetBundleMgr::LoadFormAssetBundle(const ManifestItem& item) {
    const ManifestItem* holder = item.Package.empty() ? &item : config->Manifest.GetManifestItemByHash(item.Package);
    const auto loaded = holder ? assetbundleMap.find(holder->Hash) : assetbundleMap.end();
    if (loaded == assetbundleMap.end()) {
        VnDebug::Log("资源不存在:" + item.Name, "red");
        return {};
    }
    AssetBundleWapper& bundle = loaded->second;
    return holder->Type == ManifestItem::AssetTypeEnum::SpriteAtlas ? bundle.LoadTextureFormAtlas(item.Name)
                                                                    : bundle.LoadAsset(item.Name);
}

void AssetBundleMgr::AddAssetBundle(const std::string& hash, std::shared_ptr<Bundle> bundle) {
    // `try_emplace` leaves an existing entry alone, and the use is counted on whichever entry is
    // there.
    assetbundleMap.try_emplace(hash, std::move(bundle)).first->second.Use();
}

// Gives back one use for each listed hash and drops a bundle when none is left, or at once when
// forced. If two hashes share a package, a forced unload drops it at the first and skips the
// second.
void AssetBundleMgr::UnloadAsset(const std::string& path, bool isForceUnload) {
    if (path.empty()) {
        VnDebug::Log("路径不存在");
        return;
    }
    for (const std::string& listed : config->Manifest.GetDirectDependenciesByName(path)) {
        const auto loaded = assetbundleMap.find(FileHashOf(listed));
        if (loaded == assetbundleMap.end()) continue;
        loaded->second.Unuse();
        if (isForceUnload || loaded->second.Counter() < 1) assetbundleMap.erase(loaded);
    }
}

// If hash "a" has the package "p", this gives "p"; a hash without a package, or one the manifest
// does not know, gives itself.
std::string AssetBundleMgr::FileHashOf(const std::string& hash) const {
    const ManifestItem* item = config->Manifest.GetManifestItemByHash(hash);
    return item && !item->Package.empty() ? item->Package : hash;
}

LoadedAsset AssetBundleMgr::LoadIfListed(const ManifestItem* item, const std::string& key) {
    if (item) return LoadFormAssetBundle(*item);
    LogError("不存在:{}", key);
    return {};
}

}  // namespace Framework
