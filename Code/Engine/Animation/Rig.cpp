/*
 * Builds a rig from its parsed value tree and works out which sprites it shows, where and in what
 * colour, at a moment of an animation. The constructor turns names into indices once, so that
 * posing only follows numbers. Pose applies the tracks to the bones, blends them with an earlier
 * moment if asked, chains each bone to its parent, and then lets the slot tracks change pictures
 * and colours. Posing leaves the rig as it was; only GetSprite fills a cache.
 */
#include "Engine/Animation/Rig.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Value.h"

namespace Engine {
namespace {

constexpr float kFullTurn = 360;

template <class Item, class Projection = std::identity>
int IndexOf(const std::vector<Item>& items, std::string_view name, Projection projection = {}) {
    const auto found = std::ranges::find(items, name, projection);
    return found == items.end() ? Rig::kNone : static_cast<int>(found - items.begin());
}

// Turns the short way round: from 350 to 10 degrees the remainder is 20, not -340, so halfway is
// 360. Opacity is not blended but taken from `to`.
Node::Overlay Mix(const Node::Overlay& from, const Node::Overlay& to, float blend) {
    const float turn = std::remainder(to.rotation - from.rotation, kFullTurn);
    // A bone that is mirrored flips at once rather than passing through a line.
    const bool flips = from.scale.x * to.scale.x < 0;
    return {Lerp(from.offset, to.offset, blend), from.rotation + turn * blend,
            flips ? to.scale : Lerp(from.scale, to.scale, blend), to.opacity};
}

// Rigs are written in their drawing's coordinates, where y grows downwards and angles turn clockwise.
Affine AboutJoint(Vec2 joint, const Node::Overlay& move) {
    // A point p goes to pivot + offset + M(p - pivot), where M turns and scales, so the joint
    // itself moves only by the offset.
    const Vec3 pivot{joint.x, -joint.y};
    Affine map = Affine::From(pivot + Vec3{move.offset.x, -move.offset.y}, -move.rotation, move.scale);
    map.origin -= map.Direction(pivot);
    return map;
}

}  // namespace

std::shared_ptr<Rig> Rig::Decode(const std::string& bytes) {
    const auto source = Value::Parse(bytes);
    return source ? std::make_shared<Rig>(*source) : nullptr;
}

std::shared_ptr<void> Rig::Parse(std::string_view bytes) {
    const auto source = Value::Parse(bytes);
    try {
        return source ? std::make_shared<Rig>(*source) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

Rig::Rig(const Value& source)
    : path_(source["path"].AsString()), start_(source["start"].AsString()), sprites_(source["sprites"].AsInt()) {
    for (const auto& [name, bone] : source["bones"].Members()) {
        // Only the bones read so far are searched, so a parent's index is below its child's. Pose
        // relies on that to place all bones in one pass.
        const int parent = IndexOf(bones_, bone["parent"].AsString(), &Bone::name);
        bones_.push_back({name, parent, {bone["x"].AsFloat(), bone["y"].AsFloat()}});
    }
    for (const auto& [name, entry] : source["slots"].Members()) {
        Slot& slot = slots_.emplace_back(Slot{name, IndexOf(bones_, entry["bone"].AsString(), &Bone::name)});
        for (const Value& part : entry["parts"].Items()) slot.parts.push_back(part.AsString());
    }
    for (const auto& [name, slots] : source["skins"].Members()) {
        Skin& skin = skins_.emplace_back(Skin{name});
        for (const Value& parts : slots.Items()) {
            auto& sprites = skin.sprites.emplace_back();
            for (const Value& sprite : parts.Items()) sprites.push_back(sprite.AsInt());
        }
    }
    if (skins_.empty()) throw std::invalid_argument("a rig needs a skin");
    for (const auto& [name, clip] : source["animations"].Members()) {
        Animation& animation = animations_.emplace_back(Animation{name, Clip(clip)});
        // Bindings run parallel to the clip's tracks. Bind searches the bones and slots, which
        // must be complete by now.
        for (const Track& track : animation.clip.tracks) animation.bindings.push_back(Bind(track));
    }
}

// A track that paints looks for a slot first and falls back on a bone of that name. So `arm.alpha`
// fades the slot `arm` alone, or else the bone `arm` with all that hangs from it. A picture that
// the slot lacks becomes kNone, which hides the slot while that key holds.
Rig::Animation::Binding Rig::Bind(const Track& track) const {
    const Channel channel = track.GetChannel();
    const bool paints = channel == Channel::Opacity || channel == Channel::Color || channel == Channel::Picture;
    const int slot = paints ? IndexOf(slots_, track.Target(), &Slot::name) : kNone;
    if (slot == kNone) return {.bone = IndexOf(bones_, track.Target(), &Bone::name)};
    Animation::Binding binding{.slot = slot};
    for (const Track::Key& key : track.Keys()) binding.parts.push_back(IndexOf(slots_[slot].parts, key.picture));
    return binding;
}

const Rig::Skin* Rig::FindSkin(std::string_view name) const {
    const int index = IndexOf(skins_, name, &Skin::name);
    return index == kNone ? nullptr : &skins_[index];
}

const Rig::Animation* Rig::FindAnimation(std::string_view name) const {
    const int index = IndexOf(animations_, name, &Animation::name);
    return index == kNone ? nullptr : &animations_[index];
}

const Sprite* Rig::GetSprite(int sprite) const {
    if (!sprites_[sprite]) sprites_[sprite] = Resources::Load<Sprite>(SpritePath(sprite));
    return sprites_[sprite].get();
}

void Rig::MoveBones(Moment moment, std::vector<Node::Overlay>& moves) const {
    moves.assign(bones_.size(), {});
    for (size_t i = 0; moment.animation && i < moment.animation->bindings.size(); ++i) {
        const int bone = moment.animation->bindings[i].bone;
        if (bone != kNone) moment.animation->clip.tracks[i].ApplyTo(moves[bone], moment.time);
    }
}

std::vector<Rig::Placed> Rig::Pose(const Skin& skin, Moment now, Moment before, float blend) const {
    Posing room;
    Pose(skin, now, before, blend, room);
    return std::move(room.pose);
}

std::span<const Rig::Placed> Rig::Pose(const Skin& skin, Moment now, Moment before, float blend, Posing& room) const {
    std::vector<Node::Overlay>& moves = room.moves;
    MoveBones(now, moves);
    if (blend < 1) {
        MoveBones(before, room.earlier);
        for (size_t i = 0; i < moves.size(); ++i) moves[i] = Mix(room.earlier[i], moves[i], blend);
    }
    std::vector<Affine>& places = room.places;
    places.resize(bones_.size());
    // A parent comes first, so its place and opacity already include those of its own parents. Two
    // bones at opacity 0.5, one on the other, leave the outer one at 0.25.
    for (size_t i = 0; i < bones_.size(); ++i) {
        places[i] = AboutJoint(bones_[i].joint, moves[i]);
        if (const int parent = bones_[i].parent; parent != kNone) {
            places[i] = places[parent] * places[i];
            moves[i].opacity *= moves[parent].opacity;
        }
    }

    std::vector<Placed>& pose = room.pose;
    pose.clear();
    for (size_t i = 0; i < slots_.size(); ++i) {
        const int bone = slots_[i].bone;
        pose.push_back({skin.sprites[i].front(), places[bone], Color().WithAlpha(moves[bone].opacity)});
    }
    // Slots follow `now` alone; a fade from `before` touches only the bones.
    for (size_t i = 0; now.animation && i < now.animation->bindings.size(); ++i) {
        const Animation::Binding& binding = now.animation->bindings[i];
        if (binding.slot == kNone) continue;
        const Track& track = now.animation->clip.tracks[i];
        Placed& placed = pose[binding.slot];
        if (track.GetChannel() == Channel::Picture) {
            // If a slot's parts are `shut`, `open` and the keys say `open` at 0 and `shut` at 0.5,
            // the binding holds 1, 0. At time 0.7 key 1 is reached, and part 0 is shown.
            const int part = binding.parts[track.KeyAt(now.time)];
            placed.sprite = part == kNone ? kNone : skin.sprites[binding.slot][part];
        } else if (track.GetChannel() == Channel::Color) {
            placed.color = placed.color * track.ColorAt(now.time);
        } else {
            placed.color.a *= Clamp01(track.NumberAt(now.time));
        }
    }
    // Has to wait until here, because until now a slot's index also finds its entry in the pose.
    // Erasing keeps the order from back to front.
    std::erase_if(pose, [](const Placed& placed) { return placed.sprite == kNone || placed.color.a <= 0; });
    return pose;
}

}  // namespace Engine
