// All that is needed to render one sprite. Making one is cheap; it is rendered only when the cache lacks its key.
#pragma once

#include <optional>
#include <string>

#include "Packer/Cache.h"
#include "Packer/Error.h"
#include "Packer/Raster.h"

namespace Packer {

enum class Style { Plain, Grey, Shadow };

// "grey" or "shadow"; empty is plain.
Style ParseStyle(const std::string& name, const Location& where);

struct Picture {
    static constexpr double kDefaultDensity = 1.6;
    static constexpr int kMaxPixels = 4080;  // along either side; it must fit an atlas page

    // Equal for pictures that render alike.
    std::string Key() const;
    Raster Render() const;
    Raster Render(const Cache& cache) const;

    std::string markup;      // the content of an <svg> element, complete with its styles and definitions
    std::optional<Box> box;  // default: what it paints, with a clear margin of one pixel
    bool margin = true;      // off for pictures that are stretched up to their edges
    // When set, the box is scaled to fit into this rectangle and centred there, and this becomes the raster's box.
    std::optional<Box> frame;
    double density = kDefaultDensity;  // pixels per unit
    Style style = Style::Plain;
    Location where;
};

}  // namespace Packer
