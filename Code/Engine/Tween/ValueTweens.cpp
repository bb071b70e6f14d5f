// The tweens that carry a value from one place to another.
#include <algorithm>

#include "Engine/Runtime.h"
#include "Engine/Scene/Node.h"
#include "Engine/Tween/TweenState.h"

namespace Engine {
namespace {

// The start value and the calls that read and write the value lie in one block that the tween keeps; its two calls
// hold only the block's address, which a call keeps in place, so that a step goes straight to the block.
template <class T, class Get, class Set>
Tween Carry(Owner owner, Get get, Set set, T to, float seconds) {
    struct Way {
        Get get;
        Set set;
        T from{};
        T to;
    };
    auto way = std::make_shared<Way>(Way{std::move(get), std::move(set), T{}, to});
    Way* const at = way.get();
    return Service<Tweens>().Add({.duration = seconds,
                                  .owner = std::move(owner),
                                  .apply = [at](float t) { at->set(t == 1 ? at->to : Lerp(at->from, at->to, t)); },
                                  .begin = [at] { at->from = at->get(); },
                                  .keeps = std::move(way)});
}

template <class T>
Tween CarryMember(Node& node, T Node::*member, T to, float seconds) {
    return Carry(
        node, [&node, member] { return node.*member; }, [&node, member](T value) { node.*member = value; }, to,
        seconds);
}

Tween MoveLocalAxisTo(Node& node, float Vec3::*axis, float to, float seconds) {
    return Carry(
        node, [&node, axis] { return node.LocalPosition().*axis; },
        [&node, axis](float value) { node.offset.*axis += value - node.LocalPosition().*axis; }, to, seconds);
}

std::vector<Vec3> SampleCurve(const std::vector<Vec3>& points) {
    constexpr int kPieces = 10;
    std::vector<Vec3> samples;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 b = points[i], c = points[i + 1];
        const Vec3 a = i > 0 ? points[i - 1] : b, d = i + 2 < points.size() ? points[i + 2] : c;
        for (int piece = 0; piece < kPieces; ++piece) {
            const float t = static_cast<float>(piece) / kPieces;
            const Vec3 bend = (a * 2 - b * 5 + c * 4 - d) + (d - a + (b - c) * 3) * t;
            samples.push_back(b + (c - a + bend * t) * (t / 2));
        }
    }
    samples.push_back(points.back());
    return samples;
}

Vec3 PointAtDistance(const std::vector<Vec3>& line, float distance) {
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const float piece = Length(line[i + 1] - line[i]);
        if (distance < piece) return Lerp(line[i], line[i + 1], distance / piece);
        distance -= piece;
    }
    return line.back();
}

}  // namespace

Tween TweenValue(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
    return TweenTo(
        std::move(owner), [from] { return from; }, std::move(set), to, seconds);
}

Tween TweenTo(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return Carry(std::move(owner), std::move(get), std::move(set), to, seconds);
}

Tween MoveTo(Node& node, Vec3 position, float seconds) {
    return Carry(
        node, [&node] { return node.Position(); }, [&node](Vec3 at) { node.SetPosition(at); }, position, seconds);
}

Tween MoveLocalTo(Node& node, Vec3 position, float seconds) {
    return Carry(
        node, [&node] { return node.LocalPosition(); }, [&node](Vec3 at) { node.SetLocalPosition(at); }, position,
        seconds);
}

Tween MoveLocalXTo(Node& node, float x, float seconds) { return MoveLocalAxisTo(node, &Vec3::x, x, seconds); }
Tween MoveLocalYTo(Node& node, float y, float seconds) { return MoveLocalAxisTo(node, &Vec3::y, y, seconds); }
Tween ScaleTo(Node& node, Vec2 scale, float seconds) { return CarryMember(node, &Node::scale, scale, seconds); }
Tween ResizeTo(Node& node, Vec2 size, float seconds) { return CarryMember(node, &Node::size, size, seconds); }

Tween RotateTo(Node& node, float rotation, float yaw, float seconds) {
    const auto set = [&node](Vec2 angles) {
        node.rotation = angles.x;
        node.yaw = angles.y;
    };
    return Carry(
        node,
        [&node] {
            return Vec2{node.rotation, node.yaw};
        },
        set, Vec2{rotation, yaw}, seconds);
}

Tween MoveAlong(Node& node, const std::vector<Vec3>& points, float seconds) {
    const std::vector<Vec3> line = SampleCurve(points);
    float length = 0;
    for (size_t i = 0; i + 1 < line.size(); ++i) length += Length(line[i + 1] - line[i]);
    return TweenValue(node, 0, length, seconds,
                      [&node, line](float distance) { node.SetPosition(PointAtDistance(line, distance)); });
}

}  // namespace Engine
