// Tweens and sequences. One starts playing as soon as it is made and ends with its owner; a Tween is only a cheap
// reference to it, which may be dropped. A default-made or killed Tween ignores every call.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Ease.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace Engine {

class Node;
struct TweenState;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    // The default is OutQuad.
    Tween SetEase(Ease ease) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;
    // A second owner: the tween also ends with this one.
    Tween OwnedBy(Owner owner) const;
    // Keeps it after it has completed, so that it can be restarted.
    Tween Keep() const;

    // For a sequence. A tween that is put in no longer plays by itself.
    Tween Append(const Tween& part) const;
    Tween Insert(float time, const Tween& part) const;
    Tween AppendCallback(Action action) const;
    Tween InsertCallback(float time, Action action) const;

    // Back to the start: paused, or playing. Start values stay those of the first run.
    void Rewind() const;
    void Restart() const;
    // Stops it for good, without its completion callback.
    void Kill() const;
    bool IsPlaying() const;
    void SetTimeScale(float scale) const;
    float TimeScale() const;

private:
    std::shared_ptr<TweenState> state_;
};

Tween Sequence(Owner owner);
// A timer.
Tween After(Owner owner, float seconds, Action action);
Tween TweenValue(Owner owner, float from, float to, float seconds, std::function<void(float)> set);
// From the value that `get` gives when the tween begins.
Tween TweenTo(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds);

// These belong to the node, and start from what it has when they begin.
Tween MoveTo(Node& node, Vec3 position, float seconds);
Tween MoveLocalTo(Node& node, Vec3 position, float seconds);
Tween MoveLocalXTo(Node& node, float x, float seconds);
Tween MoveLocalYTo(Node& node, float y, float seconds);
Tween ScaleTo(Node& node, Vec2 scale, float seconds);
Tween ResizeTo(Node& node, Vec2 size, float seconds);
Tween RotateTo(Node& node, float rotation, float yaw, float seconds);
// Along a Catmull-Rom curve through at least two world points, measured in ten pieces between each pair of them.
Tween MoveAlong(Node& node, const std::vector<Vec3>& points, float seconds);

// The clock of all tweens: `Service<Tweens>()`.
class Tweens {
public:
    Tween Add(TweenState state);
    void Step(float seconds);

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace Engine
