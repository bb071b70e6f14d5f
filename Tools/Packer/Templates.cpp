/*
 * Turns the YAML under Templates and Scenes into JSON assets, with a list of the other assets that
 * each one refers to. The pieces are loaded first and then shared, unchanged, by all the files.
 * Each file is expanded with them, given a name if it has none, and walked by Finish, which
 * refuses unknown keys, gathers references and records sources. Expansion comes before the walk,
 * so what a piece brings in is checked too.
 */
#include "Packer/Templates.h"

#include <algorithm>
#include <iterator>
#include <mutex>

#include "Packer/Clips.h"
#include "Packer/Pieces.h"

namespace Packer {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNodeKeys[] = {"name",  "stretch", "anchor",  "at",     "size",  "pivot",
                                          "scale", "rotate",  "opacity", "active", "layer", "children"};

// The kind of asset that a setting names; empty for any other setting.
std::string_view ReferenceKind(const Yaml& behaviour, const std::string& setting) {
    if (setting == "sprite" || setting == "sprites" || setting.ends_with("Sprite") || setting.ends_with("Sprites")) {
        return kSpriteExtension;
    }
    if (setting == "rig") return kRigExtension;
    if (setting == "font") return kFontExtension;
    // A `key` setting counts as a text key only in a behaviour whose own name ends in "Text";
    // elsewhere it is an ordinary setting.
    return setting == "key" && behaviour.key.ends_with("Text") ? kTextKey : "";
}

// List items inherit the kind of their list, while map entries get theirs from their own key. So
// `sprites: [a, b]` yields two sprite references, but in `sprites: {x: a}` the key `x` has no kind
// and `a` is not collected. Empty texts refer to nothing.
void CollectReferences(const Yaml& behaviour, const Yaml& value, std::string_view kind, std::vector<Reference>& out) {
    if (!kind.empty() && !value.scalar.empty()) out.push_back({value.scalar, kind, value.where});
    for (const Yaml& item : value.items) {
        CollectReferences(behaviour, item, value.IsMap() ? ReferenceKind(behaviour, item.key) : kind, out);
    }
}

// Checks a node and those under it, and notes where each comes from for the errors of the running game.
void Finish(Yaml& node, const Job& job, std::vector<Reference>& references) {
    for (Yaml& entry : node.items) {
        // Behaviours are recognised before the fixed node keys are tried, so their names need no
        // place in that list.
        if (IsBehaviour(entry)) {
            if (!entry.IsMap()) entry.Fail("the settings of '" + entry.key + "' must be a map");
            CollectReferences(entry, entry, "", references);
            std::ranges::move(AnimationReferences(entry), std::back_inserter(references));
        } else if (std::ranges::find(kNodeKeys, entry.key) == std::end(kNodeKeys)) {
            entry.Fail("a node has no key '" + entry.key + "'");
        } else if (entry.key == "name") {
            // A name such as 12 would otherwise be written to the JSON as a number.
            entry.quoted = true;
        } else if (entry.key == "children") {
            for (Yaml& child : entry.items) Finish(child, job, references);
        }
    }
    const Location source{fs::path(node.where.file).lexically_relative(job.content).string(), node.where.line};
    // This waits until the loop is over: `source` is not among the node keys, so the loop would
    // refuse it, and adding an entry could move the items being walked.
    node.Set("source", Yaml::MakeText(source.Text()));
}

Pieces ReadPieces(const Job& job) {
    std::mutex mutex;
    std::map<std::string, Yaml> sources;
    job.ForEachFile("Pieces", ".yaml", [&](const fs::path& file) {
        Yaml source = Yaml::Load(file);
        // Parsing is done before the lock is taken; the lock guards just the shared map.
        const std::scoped_lock lock(mutex);
        sources[job.NameOf(file, "Pieces")] = std::move(source);
    });
    return Pieces(std::move(sources));
}

}  // namespace

void PackTemplates(Job& job) {
    const Pieces pieces = ReadPieces(job);
    const auto pack = [&](const fs::path& file, const std::string& path) {
        Yaml root = pieces.Expand(Yaml::Load(file));
        // Only the root gets this default: `Door.yaml` without a name becomes "Door".
        if (!root.Find("name")) root.Set("name", Yaml::MakeText(file.stem()));
        std::vector<Reference> references;
        Finish(root, job, references);
        job.package.Add(Asset{path, kTemplateExtension, root.Json(), root.where, std::move(references)});
    };
    job.ForEachFile("Templates", ".yaml", [&](const fs::path& file) { pack(file, job.NameOf(file, "Templates")); });
    // The prefix keeps a scene and a template of the same name from getting the same path.
    job.ForEachFile("Scenes", ".yaml",
                    [&](const fs::path& file) { pack(file, "Scenes/" + job.NameOf(file, "Scenes")); });
}

}  // namespace Packer
