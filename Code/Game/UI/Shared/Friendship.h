// A person's friendship bar (the piece People/Friendship), for props with the members `face`, `num`, `fillamount` and
// `color`.
#pragma once

#include <array>
#include <string>

#include "Engine/Core/Math.h"
#include "Framework/UI/Props/Bindings.h"
#include "Game/Data/People.h"

namespace Game {

template <class P>
void BindFriendship(Framework::Bindings<P>& bind, const std::string& bar) {
    bind.Sprite("face", &P::face, bar + "/Handle/face");
    bind.Text("num", &P::num, bar + "/num");
    bind.Slider("fillamount", &P::fillamount, bar);
    bind.ImageColor("color", &P::color, bar + "/bar");
}

// `slash` stands between his points and those of a whole level.
template <class P>
void FillFriendship(P& props, const DataAsset::TinyMan& person, const char* slash) {
    constexpr std::array<Engine::Color, 4> kLevelColors{{{0.4117f, 0.8039f, 0.7333f},
                                                         {0.3843f, 0.7254f, 0.9607f},
                                                         {0.9411f, 0.6196f, 0.396f},
                                                         {0.9176f, 0.4274f, 0.4509f}}};
    const int level = FriendshipLevel(person), points = person.exp % kPointsPerLevel;
    props.face = "image/face/" + std::to_string(level);
    props.num = std::to_string(points) + slash + std::to_string(kPointsPerLevel);
    props.fillamount = static_cast<float>(points) / kPointsPerLevel;
    props.color = kLevelColors.at(level);
}

}  // namespace Game
