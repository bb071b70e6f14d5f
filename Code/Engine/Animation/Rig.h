// The asset that skeletons share: bones, slots that hang pictures on them, skins that choose the pictures, and
// animations. The packer has checked it and resolved its names.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/Clip.h"

namespace Engine {

struct Sprite;

class Rig {
public:
    static constexpr std::string_view kExtension = ".rig";
    static constexpr bool kKept = true;
    static constexpr int kNone = -1;

    struct Skin {
        std::string name;
        std::vector<std::vector<int>> sprites;  // for each slot, and each part that it can show
    };
    struct Animation {
        struct Binding {
            int bone = kNone, slot = kNone;
            std::vector<int> parts;  // for each key of a `part` track
        };
        std::string name;
        Clip clip;
        std::vector<Binding> bindings;  // for each track
    };
    struct Moment {
        const Animation* animation = nullptr;  // none is the rest pose
        float time = 0;
    };
    // A sprite as a pose shows it, in art units with y upwards.
    struct Placed {
        int sprite;
        Affine place;
        Color color;
    };

    static std::shared_ptr<Rig> Decode(const std::string& bytes);
    // Null, with nothing logged, when the bytes are no rig; this may run on any thread.
    static std::shared_ptr<void> Parse(std::string_view bytes);
    explicit Rig(const Value& source);

    const std::string& Path() const { return path_; }
    // There is at least one; the first is worn until another is chosen.
    const std::vector<Skin>& Skins() const { return skins_; }
    const std::vector<Animation>& Animations() const { return animations_; }
    const Skin* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    // What loops until something else is played, if anything.
    const Animation* Start() const { return FindAnimation(start_); }

    // The room that posing works in, kept by whoever poses often so that a frame allocates nothing.
    struct Posing {
        std::vector<Node::Overlay> moves, earlier;  // for each bone
        std::vector<Affine> places;                 // for each bone
        std::vector<Placed> pose;
    };

    // The visible sprites from back to front. While `blend` is below 1 the bones are still on their way from `before`.
    // The pose lies in `room` until it next poses.
    std::span<const Placed> Pose(const Skin& skin, Moment now, Moment before, float blend, Posing& room) const;
    std::vector<Placed> Pose(const Skin& skin, Moment now, Moment before, float blend) const;
    std::vector<Placed> Pose(const Skin& skin, Moment now) const { return Pose(skin, now, {}, 1); }

    std::string SpritePath(int sprite) const { return path_ + "/" + std::to_string(sprite); }
    // Loaded when first asked for, so that a game that is not drawn opens no atlas. Null when it is missing.
    const Sprite* GetSprite(int sprite) const;

private:
    struct Bone {
        std::string name;
        int parent;  // always an earlier bone
        Vec2 joint;
    };
    struct Slot {
        std::string name;
        int bone;
        std::vector<std::string> parts;  // the first is shown at rest
    };

    Animation::Binding Bind(const Track& track) const;
    void MoveBones(Moment moment, std::vector<Node::Overlay>& moves) const;

    std::string path_, start_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Skin> skins_;
    std::vector<Animation> animations_;
    mutable std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace Engine
