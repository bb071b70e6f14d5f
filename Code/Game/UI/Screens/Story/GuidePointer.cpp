/*
 * Polls about ten times a second for a listed control that can be tapped and moves the hint onto
 * it. Load reads the paths and the step, Start launches Watch, and each poll lets ChooseTarget set
 * `target_` and the child to show. LateUpdate then follows that target every frame, until the
 * guide state becomes `end` and the node is switched off.
 */
#include "Game/UI/Screens/Story/GuidePointer.h"

#include <algorithm>

#include "Engine/Input/HitTest.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Settings.h"
#include "Engine/UI/Control.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/GuideManager.h"

namespace Game {
namespace {

using namespace Engine;

constexpr int kNoChild = -1;
constexpr float kPollSeconds = 0.1f;

bool CanBeTapped(const Node& node) {
    if (!node.ActiveInHierarchy()) return false;
    if (const auto* control = node.TryGet<Control>(); control && !control->interactable) return false;
    // The hit test at the centre rules out a control that something else covers there.
    const std::optional<Vec2> center = ScreenCenter(node);
    return center && HitTest(*center).tapped == &node;
}

}  // namespace

void GuidePointer::Load(Settings& settings) {
    for (const Value& path : settings.Take("targets").Items()) targets_.push_back(path.AsString());
    settings.Read("step", step_);
}

void GuidePointer::Start() { StartRoutine(this, Watch()); }

void GuidePointer::OnEnable() {
    // A target from before the node was hidden may be stale, so nothing shows until the next poll.
    target_ = {};
    ShowChild(kNoChild);
}

Routine GuidePointer::Watch() {
    while (DataAsset::Instance().Sguide != DataAsset::GuideState::end) {
        if (IsRunning()) ChooseTarget();
        co_await Seconds(kPollSeconds);
    }
    GetNode().SetActive(false);
}

void GuidePointer::ChooseTarget() {
    target_ = {};
    int child = kNoChild;
    if (step_.empty() || GuideManager::Inst().IsAt(step_)) {
        for (int i = 0; !target_ && i < std::ssize(targets_); ++i) {
            if (Node* node = SceneRoot().Find(targets_[i]); node && CanBeTapped(*node)) {
                target_ = node;
                // With two children, target 0 shows child 0 and target 3 shows min(3, 1) = 1. With
                // no children this gives -1, the same as kNoChild.
                child = std::min(i, GetNode().ChildCount() - 1);
            }
        }
    }
    ShowChild(child);
}

void GuidePointer::ShowChild(int position) {
    for (int i = 0; i < GetNode().ChildCount(); ++i) GetNode().Child(i).SetActive(i == position);
}

void GuidePointer::LateUpdate() {
    if (!target_ || !target_->ActiveInHierarchy()) {
        ShowChild(kNoChild);
    } else if (const std::optional<Vec2> center = ScreenCenter(*target_)) {
        GetNode().SetPosition(WithZ(*center, 0));
    }
}

}  // namespace Game
