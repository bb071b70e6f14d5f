/*
 * Checks animation data and collects the assets that it refers to. PackClips does this for named
 * clips and adds them to the package, while AnimationReferences does it for a template's
 * behaviours. Both go through AddReferences and CheckedClip, so a clip written in place is held to
 * the same rules as one in a file.
 */
#include "Packer/Clips.h"

#include <stdexcept>

#include "Engine/Animation/Clip.h"

namespace Packer {
namespace {

using Engine::Clip;

Engine::Value ToValue(const Yaml& yaml) { return Engine::Value::Parse(yaml.Json()).value(); }

std::string ClipPath(const std::string& name) { return std::string(Clip::kFolder) + name; }

void AddReferences(const Yaml& clip, std::vector<Reference>& references) {
    // A scalar is the name of a clip packed elsewhere. Anything else is a clip written in place,
    // which is checked and searched for pictures.
    if (clip.IsScalar()) return references.push_back({ClipPath(clip.Text()), Clip::kExtension, clip.where});
    // The temporary Clip lives through the loop because its member `tracks` is bound directly.
    for (const Engine::Track& track : Clip(CheckedClip(clip)).tracks) {
        if (track.GetChannel() != Engine::Channel::Picture) continue;
        for (const auto& key : track.Keys()) references.push_back({key.picture, kSpriteExtension, clip.where});
    }
}

void AddAnimatorReferences(const Yaml& animator, std::vector<Reference>& references) {
    // The & belongs to `states` alone, while the other two are copies. Only the states are
    // required.
    const Yaml &states = animator.Require("states"), triggers = animator["triggers"], flags = animator["flags"];
    const auto checkState = [&states](const Yaml& name) {
        // A name left out is allowed, but one that is given must be among the states, and the
        // failure points at the name itself.
        if (!name.IsNull() && !states.Find(name.Text())) name.Fail("there is no state " + name.Text());
    };
    for (const Yaml& state : states.Map()) {
        // A state with nothing in it is valid and refers to nothing.
        if (state.IsNull()) continue;
        state.AllowOnly({"clip", "loop", "next"});
        AddReferences(state["clip"], references);
        checkState(state["next"]);
    }
    checkState(animator["start"]);
    for (const Yaml& trigger : triggers.Map()) checkState(trigger);
    for (const Yaml& flag : flags.Map()) {
        flag.AllowOnly({"on", "off"});
        for (const Yaml& state : flag.Map()) checkState(state);
    }
}

void AddSkeletonReferences(const Yaml& skeleton, std::vector<Reference>& references) {
    const std::string rig = skeleton["rig"].scalar;
    for (const char* kind : {"skin", "animation"}) {
        const Yaml name = skeleton[kind];
        // A skin or an animation is part of a rig, so without the rig or the name there is nothing
        // to refer to.
        if (rig.empty() || name.scalar.empty()) continue;
        references.push_back({rig, kRigExtension, name.where, PartName(kind, name.scalar)});
    }
}

}  // namespace

Engine::Track CheckedTrack(const std::string& name, const Yaml& keys) {
    try {
        return {name, ToValue(keys)};
    } catch (const std::invalid_argument& error) {
        // Gives the engine's message the place of the keys in the source. Nothing is returned
        // after it, so Fail has to throw.
        keys.Fail(error.what());
    }
}

Engine::Value CheckedClip(const Yaml& clip) {
    for (const Yaml& entry : clip.Map()) {
        if (entry.key != "length") {
            // Built for its checks alone, and the track is dropped. Every key other than "length"
            // is taken as a track.
            CheckedTrack(entry.key, entry);
        } else if (entry.Number() < 0) {
            entry.Fail("a length cannot be negative");
        }
    }
    return ToValue(clip);
}

// The key decides which check runs, and a behaviour with another key gives an empty list.
std::vector<Reference> AnimationReferences(const Yaml& behaviour) {
    std::vector<Reference> references;
    if (behaviour.key == "ClipPlayer") AddReferences(behaviour.Require("clip"), references);
    if (behaviour.key == "Animator") AddAnimatorReferences(behaviour, references);
    if (behaviour.key == "Skeleton") AddSkeletonReferences(behaviour, references);
    return references;
}

void PackClips(Job& job) {
    job.ForEachFile("Clips", ".yaml", [&job](const std::filesystem::path& file) {
        const Yaml clips = Yaml::Load(file);
        for (const Yaml& clip : clips.Map()) {
            // The asset is named after the clip's key, not its file, so clips in different files
            // share one set of names.
            Asset asset{ClipPath(clip.key), Clip::kExtension, CheckedClip(clip).Dump(), clip.where};
            AddReferences(clip, asset.references);
            job.package.Add(std::move(asset));
        }
    });
}

}  // namespace Packer
