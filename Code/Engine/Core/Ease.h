// The easing curves that tweens and keyframes share.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// clang-format off
enum class Ease : std::uint8_t {
    Linear, Step, Smooth,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};
// clang-format on

// Maps progress from 0 to 1 onto the curve, which starts at 0 and ends at 1.
float Eased(Ease ease, float t);
// Reads a name as content spells it: "linear", "outBack".
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace Engine
