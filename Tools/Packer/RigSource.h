// A rig's YAML file and drawings, checked and turned into the engine's asset and the pictures that it shows.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Rig.h"
#include "Engine/Core/Value.h"
#include "Packer/Job.h"
#include "Packer/Yaml.h"

namespace Packer {

class RigSource {
public:
    // The file merged over those that it extends, with `art` as a list of full paths.
    static Yaml Load(const std::filesystem::path& file, const Job& job);

    RigSource(Yaml document, const Job& job);

    const Yaml& Document() const { return document_; }
    std::string AssetBytes() const { return asset_.Dump(); }
    const Engine::Rig& GetRig() const { return *rig_; }
    // By the rig's sprite numbers. Skins that show a part alike share one.
    const std::vector<Picture>& Pictures() const { return pictures_; }

    // Both fail at the name's place when the rig has no such thing.
    const Engine::Rig::Skin& Skin(const Yaml& name) const;
    const Engine::Rig::Animation& Animation(const Yaml& name) const;
    // One pose as a picture.
    Picture Still(const Engine::Rig::Skin& skin, Engine::Rig::Moment moment) const;

private:
    struct Part {
        const Drawing* drawing;
        const Element* group;
    };
    struct Slot {
        std::string name, bone;
        std::vector<Yaml> parts;  // as the slot and the animations name them; the first is shown at rest
    };

    void ReadParts(const Job& job);
    void ReadBone(const Yaml& bone, size_t depth);
    void ReadSlot(const Yaml& entry);
    Yaml WithLikeness(const Yaml& animation, size_t depth) const;
    void ReadTrack(const Yaml& entry);
    void ReadSkin(const std::string& name, const Yaml& skin);
    int SpriteOf(const Yaml& part, const Palette& palette);
    bool HasBone(const std::string& name) const { return asset_["bones"].Find(name) != nullptr; }
    Slot* FindSlot(const std::string& name);

    Yaml document_;
    std::vector<std::unique_ptr<Drawing>> drawings_;
    std::map<std::string, Part> parts_;
    std::vector<Slot> slots_;
    std::vector<Picture> pictures_;
    std::map<std::string, int> spritesByKey_;
    Engine::Value asset_;
    std::unique_ptr<Engine::Rig> rig_;
};

}  // namespace Packer
