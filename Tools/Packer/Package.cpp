/*
 * Collects sprites, assets, files and text keys under one mutex, then writes them out as bundles
 * named by their hash. Sprites and assets pass through Claim, so a path has a single maker. Write
 * checks the references, plans one bundle per atlas and per asset, makes what the disk lacks, and
 * then writes manifest and index from the resulting hashes. Write and AllText read without
 * locking, so adding must be over before they are called.
 */
#include "Packer/Package.h"

#include <fmt/format.h>

#include <ctime>
#include <set>

#include "Engine/Assets/Archive.h"
#include "Packer/Atlas.h"
#include "Packer/Support.h"
#include "Packer/Yaml.h"

namespace Packer {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPlatformFolder = "Android";
constexpr const char* kManifestName = "Config.json";

// The manifest's Type.
enum class AssetType { Others, Prefab, TextAsset, Texture, SpriteAtlas };

// Extensions without a type of their own, such as those of rigs, fonts and audio, become Others.
AssetType TypeOf(std::string_view extension) {
    if (extension == kTemplateExtension) return AssetType::Prefab;
    return extension == kTextExtension ? AssetType::TextAsset : AssetType::Others;
}

// The name is escaped through Yaml's JSON, while hash and package are inserted as they are and
// must hold nothing that JSON would escape.
std::string ManifestItem(const std::string& name, const std::string& hash, const std::string& package, AssetType type,
                         const std::set<std::string>& depend = {}) {
    Yaml hashes = Yaml::MakeList();
    for (const std::string& each : depend) hashes.items.push_back(Yaml::MakeText(each));
    return fmt::format(R"({{"Name":{},"Hash":"{}","Package":"{}","Type":{},"Depend":{}}})", Yaml::MakeText(name).Json(),
                       hash, package, int(type), hashes.Json());
}

// A bundle is named by the hash of its bytes. The cache knows that name from the recipe, so a bundle that is there
// already needs no work.
struct PlannedBundle {
    std::string recipe;
    std::function<std::string()> make;
    // Empty until the parallel loop in Write fills it in.
    std::string hash = {};
};

}  // namespace

std::string PartName(std::string_view kind, std::string_view name) { return fmt::format("{} '{}'", kind, name); }

// The caller must hold the mutex. Paths are shared between all kinds, so a sprite and a rig cannot
// have the same path even though their extensions differ.
void Package::Claim(const std::string& path, std::string_view extension, const Location& where) {
    const auto [claim, fresh] = claims_.try_emplace(path, extension, where);
    if (!fresh) throw Error(where, "the path '" + path + "' is also made at " + claim->second.second.Text());
}

void Package::Add(SpriteSource sprite) {
    const std::scoped_lock lock(mutex_);
    // Claiming comes first, so that a duplicate throws before the atlas is touched.
    Claim(sprite.path, kSpriteExtension, sprite.picture.where);
    SpriteSource& place = atlases_["atlas/" + sprite.atlas][sprite.path];
    place = std::move(sprite);
}

void Package::Add(Asset asset) {
    const std::scoped_lock lock(mutex_);
    Claim(asset.path, asset.extension, asset.where);
    Asset& place = assets_[asset.path];
    place = std::move(asset);
}

void Package::AddFile(const std::string& name, std::string bytes) {
    const std::scoped_lock lock(mutex_);
    // Files and documents make no claim: a second one under the same name replaces the first.
    files_[name] = std::move(bytes);
}

void Package::AddDocument(const std::string& path, std::string bytes) {
    const std::scoped_lock lock(mutex_);
    documents_[path] = std::move(bytes);
}

void Package::AddTextKey(const std::string& key, const Location& where) {
    const std::scoped_lock lock(mutex_);
    const auto [known, fresh] = textKeys_.try_emplace(key, where);
    if (!fresh) throw Error(where, "the text '" + key + "' also stands at " + known->second.Text());
}

std::string Package::AllText() const {
    std::string text;
    // The map is sorted by path, so the text does not depend on the order in which threads added
    // the assets.
    for (const auto& [path, asset] : assets_) {
        if (asset.extension == kTextExtension || asset.extension == kTemplateExtension) text += asset.bytes;
    }
    return text;
}

bool Package::Has(const Reference& reference) const {
    if (reference.extension == kTextKey) return textKeys_.contains(reference.path);
    const auto claim = claims_.find(reference.path);
    // The kind must match too: a reference to a sprite is not met by a rig at that path.
    return claim != claims_.end() && claim->second.first == reference.extension;
}

std::string Package::FaultOf(const Reference& reference) const {
    // Dropping the dot turns ".rig" and "hero" into "rig 'hero'".
    const std::string whole = PartName(reference.extension.substr(1), reference.path);
    if (!Has(reference)) return "there is no " + whole;
    // Parts belong to assets alone, so a reference that names a part must point to an entry of
    // assets_, not to a sprite or a text key.
    if (reference.part.empty() || assets_.at(reference.path).parts.contains(reference.part)) return "";
    return fmt::format("the {} has no {}", whole, reference.part);
}

void Package::CheckReferences() const {
    // Faults are gathered rather than thrown one by one, so a single run reports them together,
    // sorted and without repeats.
    std::set<std::string> faults;
    for (const auto& [path, asset] : assets_) {
        for (const Reference& reference : asset.references) {
            const std::string fault = FaultOf(reference);
            if (!fault.empty()) faults.insert(Error(reference.where, fault).what());
        }
    }
    if (!faults.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
}

void Package::Write(const fs::path& folder, const Cache& cache) const {
    // This comes before the first write, so a broken reference leaves the folder as it was.
    CheckReferences();
    // The order here, atlases and then assets, is walked again below to match hashes with paths.
    // Change both places together.
    std::vector<PlannedBundle> bundles;
    for (const auto& atlas : atlases_) {
        const std::string recipe = Cache::Key(AtlasRecipe(atlas.first, atlas.second));
        // The recipe is copied because it ends with this round of the loop, while the atlas lives
        // on in the map.
        bundles.push_back({recipe, [&, recipe] {
                               return cache.Get(recipe,
                                                [&] { return Zip(BuildAtlas(atlas.first, atlas.second, cache)); });
                           }});
    }
    for (const auto& entry : assets_) {
        const Asset& asset = entry.second;
        const std::string name = asset.path + std::string(asset.extension);
        // The name is part of the recipe because it is also stored in the archive: equal bytes
        // under two names make two bundles.
        bundles.push_back({name + '\n' + asset.bytes, [&, name] { return Zip({{name, asset.bytes}}); }});
    }
    const fs::path platform = folder / kPlatformFolder, art = platform / "Art";
    InParallel(bundles.size(), [&](size_t index) {
        PlannedBundle& bundle = bundles[index];
        std::string bytes;
        // If the cache lacks the name, the bundle is made here and its bytes are kept for writing.
        // If name and file are both there, nothing is made. If only the file is missing, the bytes
        // are still empty and are made below.
        bundle.hash = cache.Get("the name of the bundle\n" + bundle.recipe, [&] {
            bytes = bundle.make();
            return Engine::Archive::HashOf(bytes);
        });
        const fs::path file = art / bundle.hash;
        if (fs::exists(file)) return;
        if (bytes.empty()) bytes = bundle.make();
        // Making must give the same bytes every time. If they no longer match the cached name,
        // failing is better than storing them under a wrong hash.
        if (Engine::Archive::HashOf(bytes) != bundle.hash)
            throw std::runtime_error(file.string() + ": error: made anew");
        WriteFile(file, bytes);
    });

    std::map<std::string, std::string> bundleOf;
    std::vector<std::string> manifest;
    // Steps through the plan in the order it was built, one bundle per atlas and then one per
    // asset.
    auto planned = bundles.begin();
    for (const auto& atlas : atlases_) {
        const std::string& hash = (planned++)->hash;
        manifest.push_back(ManifestItem(atlas.first, hash, "", AssetType::SpriteAtlas));
        for (const auto& [path, sprite] : atlas.second) {
            bundleOf[path] = hash;
            // A listed sprite names its atlas bundle as its package; an unlisted one gets just its
            // line in the index.
            if (sprite.listed) manifest.push_back(ManifestItem(path, Hash(path), hash, AssetType::Texture));
        }
    }
    for (const auto& entry : assets_) bundleOf[entry.first] = (planned++)->hash;
    for (const auto& [path, asset] : assets_) {
        std::set<std::string> depend;
        for (const Reference& reference : asset.references) {
            // Text keys lie in no bundle, so looking one up would throw. Other references were
            // checked at the start. The set merges them: two sprites of one atlas add one hash.
            if (reference.extension != kTextKey) depend.insert(bundleOf.at(reference.path));
        }
        manifest.push_back(ManifestItem(path, bundleOf.at(path), "", TypeOf(asset.extension), depend));
    }

    std::string index;
    for (const auto& [path, hash] : bundleOf) index += fmt::format("{}\t{}/Art/{}\n", path, kPlatformFolder, hash);
    WriteFile(folder / "Resources.index", index);
    WriteFile(art / kManifestName, fmt::format("[{}]", fmt::join(manifest, ",\n")));
    WriteFile(platform / "PackageBuild.Info", fmt::format(R"({{"BuildTime":{}}})", std::time(nullptr)));
    for (const auto& [name, bytes] : files_) WriteFile(platform / name, bytes);
    for (const auto& [path, bytes] : documents_) WriteFile(folder / path, bytes);

    // Old bundles go last, after the new manifest and index are written, so an earlier failure
    // does not remove them. The manifest lies in the same folder and must be kept as well.
    std::set<std::string> wanted = {kManifestName};
    for (const PlannedBundle& bundle : bundles) wanted.insert(bundle.hash);
    for (const fs::path& file : ListFiles(art, "")) {
        if (!wanted.contains(file.filename())) fs::remove(file);
    }
}

}  // namespace Packer
