// What ClipPlayer and Animator share: one node clip and its clock. A frame only advances the clock; the nodes are
// moved when the scene is drawn or hit-tested.
#pragma once

#include "Engine/Animation/NodeClip.h"
#include "Engine/Render/Visual.h"

namespace Engine {

class ClipDriver : public Arranger {
public:
    void Arrange() override;

protected:
    // Replaces the clip that is shown, with none for null. The clip must outlive its turn.
    void Begin(const NodeClip* clip, Playhead playhead);
    const Playhead& GetPlayhead() const { return playhead_; }

    void Update() override;
    // When a clip that does not loop has reached its end.
    virtual void OnEnded() {}

private:
    const NodeClip* clip_ = nullptr;
    Playhead playhead_{.ended = true};
    float length_ = 0;                     // the clip's, kept here with what each frame reads
    bool switches_ = false;                // whether the clip has tracks to switch
    bool shown_ = true, switched_ = true;  // whether the nodes are up to date with the playhead
};

}  // namespace Engine
