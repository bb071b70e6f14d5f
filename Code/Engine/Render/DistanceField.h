// Turns a shape's coverage (0 to 255 a pixel) into its signed distance, in place: 127.5 on the edge, falling to 0 at
// `spread` pixels outside and rising to 255 as far inside. Such a picture stays crisp at any size and gives outlines.
#pragma once

#include <cstdint>
#include <span>

namespace Engine {

void CoverageToDistance(std::span<std::uint8_t> pixels, int width, int spread);

}  // namespace Engine
