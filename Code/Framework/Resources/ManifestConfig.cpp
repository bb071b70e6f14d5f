/*
 * Holds the manifest in memory, reads it from JSON and writes it back. Whether items come from
 * `Parse` or `AddItem`, they are stored by `Index`, which keeps the list, the name positions and
 * the hash copies in step. Lookups by name go through a position in `items_`, lookups by hash to a
 * separate copy of the item. The dependency queries build on these lookups.
 */
#include "Framework/Resources/ManifestConfig.h"

#include <unordered_set>

#include "Engine/Core/Log.h"
#include "Engine/Core/Value.h"
#include "Framework/Tools/VnDebug.h"

namespace Framework {
namespace {

// Hashes become file names.
bool IsFileName(const std::string& hash) {
    // An empty string passes, which lets an item have no Package.
    return hash.find_first_of("/\\") == std::string::npos && hash != "." && hash != "..";
}

// A Type that is missing is Others; one that is no type, or a number that an int cannot hold, is refused.
std::optional<ManifestItem::AssetTypeEnum> TypeOf(const Value& json) {
    if (json.IsNull()) return ManifestItem::AssetTypeEnum::Others;
    const std::optional<int> type = json.ToInt();
    // The upper bound is the last enumerator, so 4 is accepted and 5 refused. A new asset type
    // after `SpriteAtlas` must move this bound.
    if (!type || *type < 0 || *type > static_cast<int>(ManifestItem::AssetTypeEnum::SpriteAtlas)) return std::nullopt;
    return static_cast<ManifestItem::AssetTypeEnum>(*type);
}

std::optional<ManifestItem> ReadItem(const Value& json) {
    const auto type = TypeOf(json["Type"]);
    if (!json["Name"].IsString() || !json["Hash"].IsString() || !type) return std::nullopt;
    ManifestItem item{json["Name"].AsString(), json["Hash"].AsString(), json["Package"].AsString(), *type};
    for (const Value& hash : json["Depend"].Items()) {
        if (!hash.IsString() || !IsFileName(hash.AsString())) return std::nullopt;
        item.Depend.push_back(hash.AsString());
    }
    if (!IsFileName(item.Hash) || !IsFileName(item.Package)) return std::nullopt;
    return item;
}

// The item's own hash goes last because `LoaderTaskGroup` takes the last hash as the main asset.
ManifestConfig::Hashes DependenciesOf(const ManifestItem* item, const std::string& key) {
    if (!item) {
        VnDebug::LogError("【config】不存在资源:" + key);
        return {};
    }
    ManifestConfig::Hashes hashes = item->Depend;
    hashes.push_back(item->Hash);
    return hashes;
}

}  // namespace

std::optional<ManifestConfig> ManifestConfig::Parse(std::string_view content) {
    const auto json = Value::Parse(content);
    if (!json || !json->IsArray()) return std::nullopt;
    ManifestConfig config;
    for (const Value& entry : json->Items()) {
        const auto item = ReadItem(entry);
        // One bad entry refuses the whole manifest, so a caller never gets a partial one.
        if (!item) return std::nullopt;
        config.Index(*item);
    }
    return config;
}

// The pointer leads into `items_`, so it holds only until an added item makes that vector grow.
const ManifestItem* ManifestConfig::GetManifestItemByName(const std::string& name) const {
    const auto found = Manifest_NameKey.find(name);
    return name.empty() || found == Manifest_NameKey.end() ? nullptr : &items_[found->second];
}

const ManifestItem* ManifestConfig::GetManifestItemByHash(const std::string& hash) const {
    const auto found = Manifest_HashKey.find(hash);
    return hash.empty() || found == Manifest_HashKey.end() ? nullptr : &found->second;
}

ManifestConfig::Hashes ManifestConfig::GetDirectDependenciesByName(const std::string& name) const {
    return DependenciesOf(GetManifestItemByName(name), name);
}

ManifestConfig::Hashes ManifestConfig::GetDirectDependenciesByHash(const std::string& hash) const {
    return DependenciesOf(GetManifestItemByHash(hash), hash);
}

void ManifestConfig::AddItem(std::string name, std::string hash, Hashes dependencies, ManifestItem::AssetTypeEnum type,
                             std::string packageName) {
    // A known name with another hash is kept beside the first under a suffix: "a.png" is stored as
    // "a.png_r". With the same hash the dependency counts decide: 2 against a known 3 is dropped,
    // while 3 or more replaces the known item.
    if (const ManifestItem* known = GetManifestItemByName(name)) {
        if (known->Hash != hash) {
            LogError("有重名：{},如无显式VnResource.Load加载则无视,隐式会自动根据hash算依赖!", name);
            name += "_r";
        } else if (dependencies.size() < known->Depend.size()) {
            return;
        }
    }
    Index({std::move(name), std::move(hash), std::move(packageName), type, std::move(dependencies)});
}

void ManifestConfig::AddItem(const ManifestItem& item) {
    const ManifestItem* known = GetManifestItemByName(item.Name);
    // Hashes are not compared here; on equal counts the newer item wins.
    if (!known || known->Depend.size() <= item.Depend.size()) Index(item);
}

// Names and hashes share one `seen` set. Item A needing h1 and h2, followed by B needing h2, gives
// A, h1, h2, B.
std::vector<std::string> ManifestConfig::GetAllAssetBundles() const {
    std::vector<std::string> all;
    std::unordered_set<std::string> seen;
    for (const ManifestItem& item : items_) {
        if (seen.insert(item.Name).second) all.push_back(item.Name);
        for (const std::string& hash : item.Depend)
            if (seen.insert(hash).second) all.push_back(hash);
    }
    return all;
}

// Writes the same keys that `ReadItem` looks for, with the type as its number.
std::string ManifestConfig::ToString() const {
    Value json{Value::Array()};
    for (const ManifestItem& item : items_) {
        json.Push(Value::Map{{"Name", item.Name},
                             {"Hash", item.Hash},
                             {"Package", item.Package},
                             {"Type", static_cast<int>(item.Type)},
                             {"Depend", Value::Array(item.Depend.begin(), item.Depend.end())}});
    }
    return json.Dump();
}

// When two names share a hash, the hash lookup gives the item indexed last.
void ManifestConfig::Index(const ManifestItem& item) {
    Manifest_HashKey[item.Hash] = item;
    // The current size is the position the new slot is about to get, so the slot must be appended
    // right after. A known name keeps its old position and has its item overwritten there.
    const auto [entry, isNew] = Manifest_NameKey.try_emplace(item.Name, items_.size());
    if (isNew) items_.emplace_back();
    items_[entry->second] = item;
}

}  // namespace Framework
