// What the steps have made so far, and the writing of it as bundles, manifest and index. Steps may add from any thread.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Packer/Picture.h"

namespace Packer {

class Cache;

inline constexpr std::string_view kTemplateExtension = ".template";
inline constexpr std::string_view kRigExtension = ".rig";
inline constexpr std::string_view kFontExtension = ".font";
inline constexpr std::string_view kAudioExtension = ".ogg";
inline constexpr std::string_view kTextExtension = ".bytes";
inline constexpr std::string_view kSpriteExtension = ".sprite";
// In place of an extension, for a reference to a key of the language files.
inline constexpr std::string_view kTextKey = ".text";

struct SpriteSource {
    std::string path;
    std::string atlas;
    Picture picture;
    std::array<double, 4> slice{};  // left, top, right, bottom
    bool listed = true;             // a rig's parts are only in the index of built-in resources, not in the manifest
};

// An asset that another one needs; the package fails to build without it.
struct Reference {
    std::string path;
    std::string_view extension;
    Location where;
    std::string part = {};  // one of the asset's `parts` that is needed, if any
};

// A part of an asset as messages name it: "skin 'gold'".
std::string PartName(std::string_view kind, std::string_view name);

struct Asset {
    std::string path;
    std::string_view extension;
    std::string bytes;
    Location where;
    std::vector<Reference> references = {};
    std::set<std::string> parts = {};  // a rig's skins and animations
};

class Package {
public:
    // Sprites of one atlas whose pictures are alike share their pixels.
    void Add(SpriteSource sprite);
    void Add(Asset asset);
    // A file of the platform folder that is no bundle.
    void AddFile(const std::string& name, std::string bytes);
    // A file by its path in the package, outside the platform folder: a page that the player's browser opens.
    void AddDocument(const std::string& path, std::string bytes);
    void AddTextKey(const std::string& key, const Location& where);

    // The texts, documents and templates added so far, one after the other.
    std::string AllText() const;

    // Writes what has changed and removes bundles that are no longer needed.
    void Write(const std::filesystem::path& folder, const Cache& cache) const;

private:
    void Claim(const std::string& path, std::string_view extension, const Location& where);
    bool Has(const Reference& reference) const;
    // Empty when the reference is sound.
    std::string FaultOf(const Reference& reference) const;
    void CheckReferences() const;

    std::mutex mutex_;
    std::map<std::string, std::pair<std::string_view, Location>> claims_;
    std::map<std::string, Location> textKeys_;
    std::map<std::string, Asset> assets_;
    std::map<std::string, std::map<std::string, SpriteSource>> atlases_;
    std::map<std::string, std::string> files_;
    std::map<std::string, std::string> documents_;
};

}  // namespace Packer
