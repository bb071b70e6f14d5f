/*
 * Binds the tracks of a clip to nodes under a root and applies them at a given time. The
 * constructor sorts them into two lists: switches_ turn nodes on and off as ClipDriver's clock
 * runs, while looks_ change appearance and wait for Show, which ClipDriver calls from Arrange.
 * Movement, scale and opacity go to a node's overlay, which Lift takes back; colours and sprites
 * are written into the components and stay there.
 */
#include "Engine/Animation/NodeClip.h"

#include <stdexcept>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Render/Picture.h"
#include "Engine/Scene/Settings.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Engine {
namespace {

void Tint(const Node& node, Color color) {
    if (auto* picture = node.TryGet<Picture>()) picture->color = color;
    if (auto* skeleton = node.TryGet<Skeleton>()) skeleton->color = color;
    if (auto* image = node.TryGet<Image>()) image->color = color;
    if (auto* text = node.TryGet<Text>()) text->color = color;
}

void ShowSprite(const Node& node, const std::string& path) {
    if (auto* picture = node.TryGet<Picture>()) picture->sprite = Resources::Load<Sprite>(path);
    if (auto* image = node.TryGet<Image>()) image->sprite = Resources::Load<Sprite>(path);
}

// Channel by channel, so that clips which move one node in different ways leave each other alone.
void Reset(Node::Overlay& overlay, Channel channel) {
    // A default overlay supplies the resting values, so they need not be repeated here.
    const Node::Overlay rest;
    switch (channel) {
        case Channel::X: overlay.offset.x = rest.offset.x; break;
        case Channel::Y: overlay.offset.y = rest.offset.y; break;
        case Channel::Rotate: overlay.rotation = rest.rotation; break;
        case Channel::Scale: overlay.scale = rest.scale; break;
        case Channel::ScaleX: overlay.scale.x = rest.scale.x; break;
        case Channel::ScaleY: overlay.scale.y = rest.scale.y; break;
        case Channel::Opacity: overlay.opacity = rest.opacity; break;
        default: break;
    }
}

}  // namespace

NodeClip::NodeClip(const Value& source, Node& root, const Settings& settings, std::string_view key) {
    if (source.IsString()) {
        clip_ = Resources::Load<Clip>(std::string(Clip::kFolder) + source.AsString());
        settings.Expect(key, clip_ != nullptr, "names the missing clip " + source.AsString());
    } else {
        try {
            clip_ = std::make_shared<Clip>(source);
        } catch (const std::invalid_argument& error) {
            settings.Expect(key, false, std::string("is faulty: ") + error.what());
        }
    }
    // Without a clip both lists stay empty, so Switch, Show and Lift have nothing to do.
    if (!clip_) return;
    // The entries point at tracks inside clip_, so the clip must be kept and its list of tracks
    // left as it is.
    for (const Track& track : clip_->tracks) {
        Node* node = root.Find(track.Target());
        // A missing node costs only its own track; the others still play.
        if (!settings.Expect(key, node != nullptr, "has a track for the missing node " + track.Target())) continue;
        (track.GetChannel() == Channel::Active ? switches_ : looks_).push_back({&track, node});
    }
}

void NodeClip::Switch(float time) const {
    for (const auto& [track, node] : switches_) {
        // The key's number is taken as it is, without blending: any number but 0 means active.
        const bool active = track->Keys()[track->KeyAt(time)].number != 0;
        if (node && node->Active() != active) node->SetActive(active);
    }
}

void NodeClip::Show(float time) const {
    // Starts from rest, so that nothing of the pose shown before is left in the overlays.
    Lift();
    for (const auto& [track, node] : looks_) {
        if (!node) continue;
        switch (track->GetChannel()) {
            case Channel::Color: Tint(*node, track->ColorAt(time)); break;
            case Channel::Picture: ShowSprite(*node, track->Keys()[track->KeyAt(time)].picture); break;
            default: track->ApplyTo(node->overlay, time);
        }
    }
}

void NodeClip::Lift() const {
    for (const auto& [track, node] : looks_) {
        if (node) Reset(node->overlay, track->GetChannel());
    }
}

}  // namespace Engine
