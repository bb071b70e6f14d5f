// Lets the player drag a content node along one axis within its parent, the viewport. The content glides on after a
// fling, and springs back when it is pulled past an end.
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Input/PointerHandler.h"
#include "Engine/UI/TapArea.h"

namespace Engine {

class ScrollView : public TapArea, public DragHandler {
public:
    Node& Content() const { return *content_; }
    bool Horizontal() const { return horizontal_; }

    // 0 at the top or left end, 1 at the other; beyond them while it is pulled past an end.
    float NormalizedPosition();
    // Also stops it.
    void SetNormalizedPosition(float position);

    void Load(Settings& settings) override;
    void Arrange() override;

    void OnGrab(const PointerEvent&) override { velocity_ = 0; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Resting, Dragged, Gliding };

    // How far it can scroll; lays the content out to find that.
    float Range();
    // How far it has scrolled.
    float Offset() const;
    void SetOffset(float offset);
    // The share of a vector in the viewport's space that points the way the content goes as the offset grows.
    float Along(Vec2 vector) const { return horizontal_ ? -vector.x : vector.y; }
    float ViewLength() const;
    void Glide(float seconds);
    void Stop();

    Handle<Node> content_;
    Handle<Node> more_;  // shown while there is more to scroll to towards the end
    bool horizontal_ = false, inertia_ = true, wheel_ = true;

    State state_ = State::Resting;
    float grip_ = 0;  // the offset, less the finger's place along the axis
    float velocity_ = 0, lastOffset_ = 0;
};

}  // namespace Engine
