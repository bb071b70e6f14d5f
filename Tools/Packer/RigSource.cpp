/*
 * Merges a rig's YAML with the files that it extends, then builds the engine's asset and the list
 * of pictures from the result. The constructor's order matters: drawings give the parts, bones
 * come before the slots that hang on them, and tracks are read before slots are written, because
 * animations add parts to slots. Skins come after that, as they give a sprite for each part of
 * each slot. The Rig is made last, from the finished asset, and the lookups and Still work on it.
 */
#include "Packer/RigSource.h"

#include <algorithm>

#include "Packer/Clips.h"

namespace Packer {
namespace {

namespace fs = std::filesystem;
using Engine::Channel;
using Engine::Rig;
using Engine::Value;

constexpr const char* kRootBone = "root";
constexpr const char* kNoPart = "none";
constexpr const char* kOnlySkin = "default";
constexpr size_t kLongestChain = 64;  // of parents, bases or likenesses; a longer one is a circle

// A track replaces the track of its name as a whole, where a merge would mingle their keys.
void ReplaceTracks(Yaml& animation, const Yaml& changes) {
    for (const Yaml& track : changes.Map()) {
        // Taking the old track out first lets a null track delete an inherited one.
        animation.Take(track.key);
        if (!track.IsNull()) animation.Set(track.key, track);
    }
}

// Names count from the folder of the file that gives them. Without the key, a drawing beside the
// file with the same stem is used, as cat.svg for cat.yaml; if there is none the list is empty,
// since a base may bring the drawings.
Yaml ArtOf(const Yaml& document, const fs::path& file) {
    Yaml art = Yaml::MakeList(document.where);
    if (const Yaml* names = document.Find("art")) {
        for (const Yaml& name : names->IsList() ? names->List() : std::vector{*names}) {
            const fs::path svg = file.parent_path() / name.Text();
            if (!fs::exists(svg)) name.Fail("there is no drawing " + name.Text());
            art.items.push_back(Yaml::MakeText(svg.string(), name.where));
        }
    } else if (const fs::path svg = fs::path(file).replace_extension(".svg"); fs::exists(svg)) {
        art.items.push_back(Yaml::MakeText(svg.string(), document.where));
    }
    return art;
}

Yaml LoadExtended(const fs::path& file, const Job& job, size_t depth) {
    Yaml own = Yaml::Load(file);
    own.AllowOnly({"path", "extends", "art", "atlas", "density", "palette", "bones", "slots", "skins", "start",
                   "animations", "stills"});
    // The paths are made full before any merge, while it is still known which file named them.
    own.Set("art", ArtOf(own, file));
    const auto extends = own.Take("extends");
    if (!extends) return own;

    const fs::path baseFile = job.content / "Rigs" / (extends->Text() + ".yaml");
    if (!fs::exists(baseFile)) extends->Fail("there is no Rigs/" + extends->Text() + ".yaml");
    if (depth > kLongestChain) extends->Fail("this rig extends itself");
    Yaml rig = LoadExtended(baseFile, job, depth + 1);
    rig.where = own.where;
    // A base's path and stills describe what the base itself puts out, so a rig that extends it
    // has to give its own.
    rig.Take("path");
    rig.Take("stills");
    const Yaml art = *own.Take("art");
    // The base's drawings come first, so that in ReadParts a part drawn again by this rig replaces
    // the inherited one.
    for (const Yaml& svg : art.List()) rig.Find("art")->items.push_back(svg);
    if (Yaml* inherited = rig.Find("animations")) {
        const Yaml changes = own.Take("animations").value_or(Yaml());
        for (const Yaml& animation : changes.Map()) {
            Yaml* base = inherited->Find(animation.key);
            // An animation that the base has too is changed track by track: giving only a new arm
            // track keeps the base's other tracks. One with "like" names its own models and so
            // replaces the inherited animation entirely.
            if (base && !animation.Find("like")) {
                ReplaceTracks(*base, animation);
            } else {
                inherited->Set(animation.key, animation);
            }
        }
    }
    // The art and any animations merged above have been taken out of own, so this merge cannot
    // undo them.
    rig.Merge(own);
    return rig;
}

}  // namespace

Yaml RigSource::Load(const fs::path& file, const Job& job) { return LoadExtended(file, job, 0); }

RigSource::RigSource(Yaml document, const Job& job) : document_(std::move(document)) {
    const Yaml bones = document_["bones"], skins = document_["skins"], animations = document_["animations"];
    ReadParts(job);
    // The root bone is there from the start, so bones and slots can hang on it without declaring
    // it.
    asset_ = Value::Map{{"bones", Value::Map{{kRootBone, Value()}}}, {"slots", {}}, {"skins", {}}, {"animations", {}}};
    for (const Yaml& bone : bones.Map()) ReadBone(bone, 0);
    for (const Yaml& slot : document_.Require("slots").List()) ReadSlot(slot);
    for (const Yaml& entry : animations.Map()) {
        const Yaml animation = WithLikeness(entry, 0);
        for (const Yaml& track : animation.Map()) {
            // The length belongs to the clip as a whole and is no track.
            if (track.key != "length") ReadTrack(track);
        }
        asset_.Find("animations")->Set(entry.key, CheckedClip(animation));
    }
    for (const Slot& slot : slots_) {
        Value::Array parts;
        // An animation that asks for no part means it, also where a skin fills a slot that is empty at rest.
        for (const Yaml& part : slot.parts) parts.emplace_back(part.Text() == kNoPart ? "" : part.Text());
        asset_.Find("slots")->Set(slot.name, Value::Map{{"bone", slot.bone}, {"parts", parts}});
    }
    for (const Yaml& skin : skins.Map()) ReadSkin(skin.key, skin);
    // A rig thus has at least one skin, which code that takes the first skin relies on.
    if (skins.Map().empty()) ReadSkin(kOnlySkin, Yaml::MakeMap());

    // The number of pictures is final only after the last skin, since SpriteOf adds to them.
    asset_.Set("sprites", static_cast<int>(pictures_.size()));
    if (const Yaml* path = document_.Find("path")) asset_.Set("path", path->Text());
    const Yaml start = document_["start"];
    if (!start.IsNull()) asset_.Set("start", start.Text());
    rig_ = std::make_unique<Rig>(asset_);
    // This lookup needs rig_, so the start's name is checked once the rig exists.
    if (!start.IsNull()) Animation(start);
}

void RigSource::ReadParts(const Job& job) {
    for (const Yaml& file : document_.Require("art").List()) {
        // Parts keep plain pointers to their drawing. Each drawing has its own allocation, so the
        // pointers hold while drawings_ grows.
        const Drawing& drawing = *drawings_.emplace_back(std::make_unique<Drawing>(file.Text(), job.sharedArt));
        for (const Element* group : drawing.Groups("data-part")) {
            const std::string name = group->Attribute("data-part");
            // A new name starts with a null drawing and passes the check. A name from an earlier
            // drawing is overwritten, and only a repeat within one drawing is an error.
            Part& part = parts_[name];
            if (part.drawing == &drawing) throw Error(drawing.Where(*group), "the part " + name + " is drawn twice");
            part = {&drawing, group};
        }
    }
}

void RigSource::ReadBone(const Yaml& bone, size_t depth) {
    if (bone.key == kRootBone) bone.Fail("the root bone is given");
    // A bone may already have been read as the parent of an earlier one.
    if (HasBone(bone.key)) return;
    if (bone.List().size() != 3) bone.Fail("a bone is [parent, x, y]");
    if (depth > kLongestChain) bone.Fail("the bone " + bone.key + " hangs on itself");
    const std::string& parent = bone.List()[0].Text();
    if (!HasBone(parent)) {
        const Yaml* later = document_.Require("bones").Find(parent);
        if (!later) bone.Fail("there is no bone " + parent);
        // Parents are set before their children, in whatever order the file lists them: if hand
        // hangs on arm and comes first, arm is read here and skipped later. Bones that hang on
        // each other in a circle end at the depth check.
        ReadBone(*later, depth + 1);
    }
    asset_.Find("bones")->Set(
        bone.key, Value::Map{{"parent", parent}, {"x", bone.List()[1].Number()}, {"y", bone.List()[2].Number()}});
}

RigSource::Slot* RigSource::FindSlot(const std::string& name) {
    const auto found = std::ranges::find(slots_, name, &Slot::name);
    return found == slots_.end() ? nullptr : &*found;
}

void RigSource::ReadSlot(const Yaml& entry) {
    const Yaml& name = entry.IsMap() ? entry.Require("name") : entry;
    if (FindSlot(name.Text())) entry.Fail("there are two slots " + name.Text());
    // A bare name is enough for a slot: it shows the part of that name and hangs on the bone of
    // that name, or on the root if there is none.
    Slot slot{name.Text(), HasBone(name.Text()) ? name.Text() : kRootBone, {name}};
    if (entry.IsMap()) {
        entry.AllowOnly({"name", "bone", "part"});
        if (const Yaml* bone = entry.Find("bone")) slot.bone = bone->Text();
        if (const Yaml* part = entry.Find("part")) slot.parts = {*part};
    }
    if (!HasBone(slot.bone)) entry.Fail("there is no bone " + slot.bone);
    slots_.push_back(std::move(slot));
}

// Models are laid over each other in the order listed, and the animation's own tracks go on top.
// With like: [walk, wave], a track in both comes from wave unless the animation gives it itself.
// Models may have models, which the recursion resolves first.
Yaml RigSource::WithLikeness(const Yaml& animation, size_t depth) const {
    Yaml changes = animation.IsNull() ? Yaml::MakeMap(animation.where) : animation;
    Yaml result = Yaml::MakeMap(animation.where);
    if (const auto like = changes.Take("like")) {
        for (const Yaml& name : like->IsList() ? like->List() : std::vector{*like}) {
            const Yaml* model = document_.Require("animations").Find(name.Text());
            if (!model) name.Fail("there is no animation " + name.Text());
            if (depth > kLongestChain) name.Fail("this animation is like itself");
            ReplaceTracks(result, WithLikeness(*model, depth + 1));
        }
    }
    ReplaceTracks(result, changes);
    return result;
}

void RigSource::ReadTrack(const Yaml& entry) {
    const Engine::Track track = CheckedTrack(entry.key, entry);
    const Channel channel = track.GetChannel();
    const std::string& target = track.Target();
    Slot* slot = FindSlot(target);
    if (channel == Channel::Active) entry.Fail("a rig has no channel active; use part or alpha");
    // Pictures and colours belong to slots, opacity to a slot or a bone, and the other channels to
    // bones. After these checks a picture track has a slot, which the loop below relies on.
    if (channel == Channel::Picture || channel == Channel::Color) {
        if (!slot) entry.Fail("there is no slot " + target);
    } else if (!HasBone(target) && !(slot && channel == Channel::Opacity)) {
        entry.Fail((channel == Channel::Opacity ? "there is no slot or bone " : "there is no bone ") + target);
    }
    if (channel != Channel::Picture) return;
    for (const Engine::Track::Key& key : track.Keys()) {
        const bool known = std::ranges::count(slot->parts, key.picture, &Yaml::scalar) > 0;
        if (known || key.picture == kNoPart) continue;
        // Each part that an animation shows gets a place in the slot's list, so that ReadSkin
        // finds a sprite for it. New ones go to the end, which leaves the part shown at rest
        // first.
        slot->parts.push_back(Yaml::MakeText(key.picture, entry.where));
    }
}

void RigSource::ReadSkin(const std::string& name, const Yaml& skin) {
    if (!skin.IsNull()) skin.AllowOnly({"parts", "palette"});
    Palette palette;
    palette.Add(document_["palette"]);
    palette.Add(skin["palette"]);
    const Yaml swaps = skin["parts"];
    for (const Yaml& swap : swaps.Map()) {
        const auto shows = [&](const Slot& slot) {
            return slot.name == swap.key || std::ranges::count(slot.parts, swap.key, &Yaml::scalar) > 0;
        };
        // A swap may name a slot, a part that some slot shows or a part that is only drawn;
        // anything else is taken for a misspelling.
        if (!parts_.contains(swap.key) && std::ranges::none_of(slots_, shows)) {
            swap.Fail("there is no slot or part " + swap.key);
        }
    }
    Value::Array slots;
    for (const Slot& slot : slots_) {
        Value::Array sprites;
        for (const Yaml& part : slot.parts) {
            // The slot's name swaps just the part at rest, and goes before a swap by the part's
            // name. For a slot hand with the parts hand and fist, the swaps hand: glove and fist:
            // mitten give glove and then mitten.
            const Yaml* swap = sprites.empty() ? swaps.Find(slot.name) : nullptr;
            if (!swap) swap = swaps.Find(part.Text());
            // An animation may ask for a slot by its name: whatever the skin puts there, if anything.
            const bool unfilled = !sprites.empty() && !swap && part.Text() == slot.name && !parts_.contains(slot.name);
            sprites.emplace_back(unfilled ? Rig::kNone : SpriteOf(swap ? *swap : part, palette));
        }
        // Sprites stand in the same order as the slot's parts in the asset, as both lists are
        // built from slot.parts.
        slots.emplace_back(std::move(sprites));
    }
    asset_.Find("skins")->Set(name, std::move(slots));
}

int RigSource::SpriteOf(const Yaml& part, const Palette& palette) {
    if (part.Text() == kNoPart) return Rig::kNone;
    const auto found = parts_.find(part.Text());
    if (found == parts_.end()) part.Fail("no drawing of this rig has the part " + part.Text());
    Picture picture = found->second.drawing->Cut(*found->second.group, palette);
    if (const Yaml* density = document_.Find("density")) picture.density = density->Number();
    // A new picture gets the next free number, which is also its index in pictures_: after five
    // pictures it is 5. An equal key returns the number given before, and the picture just cut is
    // dropped.
    const auto [sprite, isNew] = spritesByKey_.try_emplace(picture.Key(), static_cast<int>(pictures_.size()));
    if (isNew) pictures_.push_back(std::move(picture));
    return sprite->second;
}

const Rig::Skin& RigSource::Skin(const Yaml& name) const {
    const Rig::Skin* skin = rig_->FindSkin(name.Text());
    if (!skin) name.Fail("there is no skin " + name.Text());
    return *skin;
}

const Rig::Animation& RigSource::Animation(const Yaml& name) const {
    const Rig::Animation* animation = rig_->FindAnimation(name.Text());
    if (!animation) name.Fail("there is no animation " + name.Text());
    return *animation;
}

Picture RigSource::Still(const Rig::Skin& skin, Rig::Moment moment) const {
    std::vector<Layer> layers;
    for (const auto& [sprite, place, color] : rig_->Pose(skin, moment)) {
        // A layer squeezed to no width or height has no inverse and covers no area, so it is left
        // out.
        if (!place.Inverse()) continue;
        // Back into the drawing's coordinates, where y grows downwards.
        layers.push_back({pictures_[sprite],
                          {place.x.x, -place.x.y, -place.y.x, place.y.y, place.origin.x, -place.origin.y},
                          color.a,
                          {color.r, color.g, color.b}});
    }
    Picture still = Compose(layers);
    still.where = document_.where;
    return still;
}

}  // namespace Packer
