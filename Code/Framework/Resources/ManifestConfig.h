// The manifest: for each asset path, the bundle that holds it and the bundles that it needs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Framework {

struct ManifestItem {
    enum class AssetTypeEnum { Others = 0, Prefab = 1, TextAsset = 2, Texture = 3, SpriteAtlas = 4 };

    std::string Name;
    std::string Hash;
    std::string Package;  // empty, or the hash of the bundle that holds the asset instead
    AssetTypeEnum Type = AssetTypeEnum::Others;
    std::vector<std::string> Depend;  // in load order
};

class ManifestConfig {
public:
    using Hashes = std::vector<std::string>;

    // Nothing when the text is not a list of items, or an item's hash could lead out of the art folder.
    static std::optional<ManifestConfig> Parse(std::string_view content);

    const ManifestItem* GetManifestItemByName(const std::string& name) const;
    const ManifestItem* GetManifestItemByHash(const std::string& hash) const;

    // What the item depends on, then its own hash. Empty, after a logged error, when there is no such item.
    Hashes GetDirectDependenciesByName(const std::string& name) const;
    Hashes GetDirectDependenciesByHash(const std::string& hash) const;

    // Building a manifest. Of two items with one name, the one with fewer dependencies gives way.
    void AddItem(std::string name, std::string hash, Hashes dependencies, ManifestItem::AssetTypeEnum type,
                 std::string packageName = "");
    void AddItem(const ManifestItem& item);
    // Every name followed by the hashes it depends on, without repeats.
    std::vector<std::string> GetAllAssetBundles() const;
    std::string ToString() const;

private:
    void Index(const ManifestItem& item);

    std::vector<ManifestItem> items_;                               // one for each name, in the order first seen
    std::unordered_map<std::string, std::size_t> Manifest_NameKey;  // positions in `items_`
    std::unordered_map<std::string, ManifestItem> Manifest_HashKey;
};

}  // namespace Framework
