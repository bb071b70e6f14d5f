/*
 * Packs each rig file in up to two ways: stills, which are single poses as sprites of their own,
 * and the rig itself, as an asset with a sprite for each of its pictures. RigSource does the
 * reading and posing, and the code here chooses skins, paths and atlases. A file with neither a
 * path nor stills puts nothing out.
 */
#include "Packer/Rigs.h"

#include "Packer/Art.h"
#include "Packer/RigSource.h"

namespace Packer {
namespace {

using Engine::Rig;

// A single skin goes before a list, and without either the rig's first skin is taken. The pointers
// lead into the source's rig.
std::vector<const Rig::Skin*> SkinsOf(const Yaml& still, const RigSource& source) {
    if (const Yaml* skin = still.Find("skin")) return {&source.Skin(*skin)};
    const Yaml* names = still.Find("skins");
    if (!names) return {&source.GetRig().Skins().front()};
    std::vector<const Rig::Skin*> skins;
    if (names->IsScalar() && names->Text() == "all") {
        for (const Rig::Skin& skin : source.GetRig().Skins()) skins.push_back(&skin);
    } else {
        for (const Yaml& name : names->List()) skins.push_back(&source.Skin(name));
    }
    return skins;
}

std::string PathOf(const Yaml& pattern, const std::string& skin) {
    constexpr std::string_view kMark = "{n}";
    // The number is the run of digits at the end of the name: cat12 gives 12, so cats/{n} becomes
    // cats/12. A name without one fails only if the pattern has the mark.
    const std::string number = skin.substr(skin.find_last_not_of("0123456789") + 1);
    std::string path = pattern.Text();
    for (size_t at; (at = path.find(kMark)) != std::string::npos;) {
        if (number.empty()) pattern.Fail("the skin " + skin + " has no number");
        path.replace(at, kMark.size(), number);
    }
    return path;
}

void PackStill(const Yaml& still, const RigSource& source, Package& package) {
    still.AllowOnly({"path", "skin", "skins", "animation", "time", "size", "crop", "style", "density", "atlas"});
    // Without an animation of its own, a still shows the one that the rig starts with.
    Rig::Moment moment{source.GetRig().Start()};
    if (const Yaml* animation = still.Find("animation")) moment.animation = &source.Animation(*animation);
    if (const Yaml* time = still.Find("time")) moment.time = static_cast<float>(time->Number());

    for (const Rig::Skin* skin : SkinsOf(still, source)) {
        Picture picture = source.Still(*skin, moment);
        picture.where = still.where;
        if (const Yaml* crop = still.Find("crop")) {
            const std::vector<double> box = crop->Numbers(4);
            // The crop replaces the box that came with the pose.
            picture.box = Box{box[0], box[1], box[2], box[3]};
        }
        if (const Yaml* size = still.Find("size")) {
            const std::vector<double> extent = size->Numbers(2);
            // The frame is centred on the origin: a size of 40 by 20 runs from -20, -10 to 20, 10.
            picture.frame = Box{-extent[0] / 2, -extent[1] / 2, extent[0], extent[1]};
        }
        if (const Yaml* style = still.Find("style")) picture.style = ParseStyle(style->Text(), style->where);
        if (const Yaml* density = still.Find("density")) picture.density = density->Number();
        const std::string path = PathOf(still.Require("path"), skin->name);
        const Yaml* atlas = still.Find("atlas");
        package.Add(SpriteSource{path, atlas ? atlas->Text() : DefaultAtlas(path), std::move(picture)});
    }
}

std::set<std::string> PartsOf(const Rig& rig) {
    std::set<std::string> parts;
    for (const Rig::Skin& skin : rig.Skins()) parts.insert(PartName("skin", skin.name));
    for (const Rig::Animation& animation : rig.Animations()) parts.insert(PartName("animation", animation.name));
    return parts;
}

}  // namespace

void PackRigs(Job& job) {
    job.ForEachFile("Rigs", ".yaml", [&job](const std::filesystem::path& file) {
        const Yaml document = RigSource::Load(file, job);
        const Yaml* path = document.Find("path");
        const Yaml stills = document["stills"];
        if (!path && stills.IsNull()) return;  // only a base for others
        // Building the source is what checks bones, slots and skins, so a file that is just a base
        // may be incomplete until another extends it.
        const RigSource source(document, job);
        for (const Yaml& still : stills.List()) PackStill(still, source, job.package);
        if (!path) return;

        const Yaml* named = document.Find("atlas");
        const std::string atlas = named ? named->Text() : "rigs/" + job.NameOf(file, "Rigs");
        // The sprites are counted in the order of Pictures(), whose indices are the numbers that
        // the asset's skins use. Another order would show wrong pictures.
        for (int sprite = 0; const Picture& picture : source.Pictures()) {
            job.package.Add(SpriteSource{source.GetRig().SpritePath(sprite++), atlas, picture, {}, false});
        }
        job.package.Add(
            Asset{path->Text(), kRigExtension, source.AssetBytes(), path->where, {}, PartsOf(source.GetRig())});
    });
}

}  // namespace Packer
