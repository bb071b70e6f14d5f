/*
 * Switches a toggle, shows its state and tells the listeners; in a group, turning one on turns the
 * others off first. The group keeps no list of its toggles but walks its tree when asked.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/Scene/Settings.h"
#include "Engine/UI/Image.h"

namespace Engine {
namespace {

void CollectToggles(const Node& node, std::vector<Toggle*>& toggles) {
    for (const auto& child : node.Children()) {
        // This also leaves out a toggle that sits on the nested group's own node.
        if (child->TryGet<ToggleGroup>()) continue;
        if (Toggle* toggle = child->TryGet<Toggle>()) toggles.push_back(toggle);
        CollectToggles(*child, toggles);
    }
}

}  // namespace

void Toggle::Load(Settings& settings) {
    Control::Load(settings);
    settings.Read("on", on_);
    ReadSprite(settings, "onSprite", onSprite_);
    ReadSprite(settings, "offSprite", offSprite_);
    settings.Read("onNode", onNode_);
    settings.Read("offNode", offNode_);
}

void Toggle::SetOn(bool on) {
    // on_ changes before any listener runs, so a nested call with the same value returns here.
    if (std::exchange(on_, on) == on) return;
    Show();
    if (const ToggleGroup* group = on ? GetNode().FindAbove<ToggleGroup>() : nullptr) {
        for (Toggle* other : group->Members()) {
            if (other != this && other->Alive()) other->SetOn(false);
        }
    }
    // A listener of another toggle may have destroyed this one or switched it back.
    if (Alive() && on_ == on) onValueChanged.Invoke(on);
}

// In a group a tap always asks for on, which changes nothing when it is on already.
void Toggle::Tapped() { SetOn(!on_ || GetNode().FindAbove<ToggleGroup>()); }

void Toggle::Show() {
    Image* image = GetNode().TryGet<Image>();
    if (image && (onSprite_ || offSprite_)) image->sprite = on_ ? onSprite_ : offSprite_;
    if (onNode_) onNode_->SetActive(on_);
    if (offNode_) offNode_->SetActive(!on_);
}

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> toggles;
    CollectToggles(GetNode(), toggles);
    return toggles;
}

}  // namespace Engine
